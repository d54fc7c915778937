/*
 * Follows a UI package from its JSON description to the objects on screen. AddPackage reads and
 * checks a description, CreateObject builds a component tree from it, and controllers then decide
 * by their selected page which children show. Other tests cover buttons, progress bars, branches,
 * fonts, and how a UiPanel sizes its UI to the UiRoot and disposes it. Packages, branch and
 * default font are reached through static calls rather than an object, and the last test checks
 * that a new Engine starts them afresh. Most tests therefore add the Demo package themselves
 * before creating anything from it.
 */
#include "platform/ui/ui_package.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_font_registry.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace velmor::test {
namespace {

class UiPackageTest : public UiTest {};

TEST_F(UiPackageTest, TwoControllersShowAndHideTheChildrenBoundToTheirPages) {
    UiPackage::AddPackage("UI/Demo");
    auto main = UiPackage::CreateObject("Demo", "Main");
    auto tips = main->GetController("tips");
    auto mode = main->GetController("mode");
    ASSERT_TRUE(tips && mode);
    EXPECT_EQ(tips->selectedIndex(), 0);
    EXPECT_EQ(mode->selectedPage(), "unknown");

    // Asks for the visibility that results from the controllers, the parents and the object's own
    // flag together.
    auto shown = [&](const char* name) { return main->GetChild(name)->shown(); };
    EXPECT_FALSE(shown("label"));
    EXPECT_FALSE(shown("tip_window"));
    EXPECT_TRUE(shown("icon"));  // bound to no controller

    tips->set_selectedIndex(1);
    EXPECT_TRUE(shown("tip_window"));
    EXPECT_TRUE(main->GetChildAs<UiComponent>("tip_window")->GetChild("confirm_button")->shown());
    EXPECT_FALSE(shown("bar"));

    tips->set_selectedPage("busy");
    EXPECT_FALSE(shown("tip_window"));
    // The title is hidden because the window around it is: a child shows only while its parent
    // does.
    EXPECT_FALSE(main->GetChildAs<UiComponent>("tip_window")->GetChild("title")->shown());
    EXPECT_TRUE(shown("label"));
    EXPECT_TRUE(shown("bar"));
    // Bound to both controllers: shows only where both agree.
    EXPECT_FALSE(shown("normal_busy"));
    mode->set_selectedIndex(0);
    // The "busy" page was not enough by itself while the mode was still "unknown"; the mode's page
    // 0 completes the pair.
    EXPECT_TRUE(shown("normal_busy"));
    EXPECT_FALSE(shown("alternate_art"));
    mode->set_selectedIndex(1);
    EXPECT_TRUE(shown("alternate_art"));
    EXPECT_FALSE(shown("normal_busy"));

    // The page would show the label, but its own flag wins when it is off.
    main->GetChild("label")->set_visible(false);
    EXPECT_FALSE(shown("label"));
    EXPECT_THROW(tips->set_selectedIndex(3), std::out_of_range);
    EXPECT_THROW(tips->set_selectedPage("nowhere"), std::out_of_range);
    // The two refused changes left the selected page as it was.
    EXPECT_EQ(tips->selectedPage(), "busy");
}

TEST_F(UiPackageTest, ChildrenCarryTheirDescribedKindsAndValues) {
    UiPackage::AddPackage("UI/Demo");
    auto main = UiPackage::CreateObject("Demo", "Main");
    auto window = main->GetChildAs<UiComponent>("tip_window");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetChildAs<UiText>("title")->text(), "Download #num# now?");
    auto confirm = window->GetChildAs<UiButton>("confirm_button");
    EXPECT_EQ(confirm->title(), "Download");
    EXPECT_TRUE(confirm->isConfirm());
    EXPECT_FALSE(window->GetChildAs<UiButton>("later_button")->isConfirm());
    EXPECT_EQ(main->GetChildAs<UiProgressBar>("bar")->max(), 10);
    // Main holds the Card component as a child, so its caption is reached through two lookups.
    EXPECT_EQ(main->GetChildAs<UiComponent>("card")->GetChildAs<UiText>("caption")->text(),
              "main card");
    // A name that is not there gives null and no exception, so callers have to check.
    EXPECT_EQ(main->GetChild("missing"), nullptr);
    EXPECT_EQ(main->GetController("missing"), nullptr);
}

TEST_F(UiPackageTest, ButtonsRunTheirListenersInOrderUntilRemoved) {
    UiButton button("ok");
    std::vector<int> calls;
    button.AddClickListener([&] { calls.push_back(1); });
    int second = button.AddClickListener([&] { calls.push_back(2); });
    button.Click();
    button.RemoveClickListener(second);
    button.Click();
    // The first click runs both listeners, giving 1 and 2. After the second is removed by the
    // number AddClickListener returned, the next click adds only 1.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));

    // A listener that adds another during the click runs alone this time.
    button.ClearClickListeners();
    button.AddClickListener([&] {
        calls.push_back(3);
        button.AddClickListener([&] { calls.push_back(4); });
    });
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST_F(UiPackageTest, ProgressBarKeepsValueMaximumAndVisibility) {
    UiProgressBar bar;
    EXPECT_EQ(bar.max(), 100);
    bar.set_max(3145728);
    bar.set_value(1536);
    // The value is kept as it was set; only the fraction is limited.
    EXPECT_EQ(bar.value(), 1536);
    EXPECT_NEAR(bar.fraction(), 1536.0 / 3145728, 1e-12);
    bar.set_value(5e6);
    // 5000000 of 3145728 would be about 1.59, so the fraction is held at 1.
    EXPECT_EQ(bar.fraction(), 1);
    bar.set_max(0);
    // A maximum of zero gives an empty bar instead of a division by zero.
    EXPECT_EQ(bar.fraction(), 0);
    bar.set_visible(false);
    EXPECT_FALSE(bar.shown());
}

TEST_F(UiPackageTest, PackagesAreAddedOnceAndRemovedByPathOrName) {
    auto first = UiPackage::AddPackage("UI/Demo");
    // Adding the same path again returns the package already loaded.
    EXPECT_EQ(UiPackage::AddPackage("UI/Demo"), first);
    EXPECT_EQ(first->name(), "Demo");
    UiPackage::RemovePackage("UI/Demo");
    EXPECT_EQ(UiPackage::GetByName("Demo"), nullptr);
    // Once the package is gone, its components can no longer be created by name.
    EXPECT_THROW(UiPackage::CreateObject("Demo", "Main"), std::runtime_error);

    UiPackage::AddPackage("UI/Demo");
    // The same call takes either the path used for adding or the name given in the description.
    UiPackage::RemovePackage("Demo");
    EXPECT_TRUE(UiPackage::packages().empty());
    UiPackage::AddPackage("UI/Demo");
    UiPackage::RemoveAllPackages();
    EXPECT_TRUE(UiPackage::packages().empty());
}

TEST_F(UiPackageTest, TheBranchReplacesComponentsItHas) {
    UiPackage::AddPackage("UI/Demo");
    UiPackage::SetBranch("EN");
    auto card = UiPackage::CreateObject("Demo", "Card");
    EXPECT_EQ(card->GetChildAs<UiText>("caption")->text(), "english card");
    // Main is still built with its controller while the branch is set, so a branch needs to hold
    // only the components that differ.
    EXPECT_NE(UiPackage::CreateObject("Demo", "Main")->GetController("tips"), nullptr);
    UiPackage::SetBranch("主干");
    // The branch is consulted when an object is created, so the card has to be created again to
    // see the change.
    EXPECT_EQ(UiPackage::CreateObject("Demo", "Card")->GetChildAs<UiText>("caption")->text(),
              "main card");
}

TEST_F(UiPackageTest, BadDescriptionsAreRefusedNamingThePackageAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each description breaks one rule, from the JSON syntax to the type of a single value. The
    // number 1e400 is too large for a double and already fails in the parser. The page number 4 is
    // refused because its controller has only page 0.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"name": "Big", "components": {"Main": {"width": 1e400}}})", "not valid JSON"},
        {R"({"components": {"Main": {}}})", "missing \"name\""},
        {R"({"name": "Bad", "components": {"Main": {"children": [{"name": "x", "kind": "slider"}]}}})",
         "unknown kind \"slider\""},
        {R"({"name": "Bad", "components": {"Main": {"children": [{"name": "x", "kind": "text",
             "pages": {"nobody": [0]}}]}}})",
         "no controller nobody"},
        {R"({"name": "Bad", "components": {"Main": {"controllers": [{"name": "c", "pages": ["a"]}],
             "children": [{"name": "x", "kind": "text", "pages": {"c": [4]}}]}}})",
         "controller c has no page 4"},
        {R"({"name": "Bad", "components": {"Main": {"children": [{"name": "x", "kind": "progress",
             "value": "half"}]}}})",
         "\"value\" has the wrong type"},
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each case. This works because a refused package is not
        // kept, so the next AddPackage reads the file again.
        WriteResource("UI/Bad.ui.json", c.text);
        try {
            UiPackage::AddPackage("UI/Bad");
            // Records the failure and carries on, so one wrongly accepted description does not
            // hide the results of the others.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            // The message names the path, which is known even when the description has no name of
            // its own.
            EXPECT_NE(std::string(e.what()).find("UI package UI/Bad"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(UiPackage::AddPackage("UI/Missing"), std::runtime_error);
    EXPECT_TRUE(UiPackage::packages().empty());
}

TEST_F(UiPackageTest, AComponentThatContainsItselfIsRefused) {
    UiPackage::AddPackage("UI/Demo");
    // Building this component would never end if the repetition were not noticed, so it has to
    // stop with an exception.
    EXPECT_THROW(UiPackage::CreateObject("Demo", "Loop"), std::runtime_error);
    EXPECT_THROW(UiPackage::CreateObject("Demo", "Nothing"), std::runtime_error);
}

TEST_F(UiPackageTest, RootSizeFollowsTheContentScaleFactor) {
    struct Case {
        int screenWidth, screenHeight, designWidth, designHeight;
        float factor;
        int rootWidth, rootHeight;
    };
    // The factor is the smaller of the two screen-to-design ratios. For 1920 x 1080 on 1137 x 640
    // these are about 1.689 and 1.6875, so the height decides; 1920 / 1.6875 is 1137.8, rounded to
    // 1138. For 1024 x 768 the width decides with about 0.901, and 768 divided by it gives 852.
    const Case cases[] = {
        {1136, 640, 1136, 640, 1.0f, 1136, 640},
        {2272, 1280, 1136, 640, 2.0f, 1136, 640},
        {1920, 1080, 1137, 640, 1080.0f / 640, 1138, 640},
        {1024, 768, 1136, 640, 1024.0f / 1136, 1136, 852},
    };
    for (const auto& c : cases) {
        // A new engine for each case brings a root without a factor, which the first check below
        // relies on.
        Engine caseEngine;
        caseEngine.screen() = {c.screenWidth, c.screenHeight};
        auto& root = UiRoot::Current();
        EXPECT_EQ(root.width(), c.screenWidth);  // before any factor is set
        root.SetContentScaleFactor(c.designWidth, c.designHeight);
        EXPECT_FLOAT_EQ(root.contentScaleFactor(), c.factor);
        EXPECT_EQ(root.width(), c.rootWidth);
        EXPECT_EQ(root.height(), c.rootHeight);
    }
}

TEST_F(UiPackageTest, PanelsFitTheirUiToTheRoot) {
    // No scale factor is set, so the root measures 1000 x 1000 as well.
    engine.screen() = {1000, 1000};
    UiPackage::AddPackage("UI/Demo");
    struct Case {
        UiFitMode mode;
        float scaleX, scaleY, x, y;
    };
    // The Card component is designed 200 x 300.
    const Case cases[] = {
        {UiFitMode::None, 1, 1, 0, 0},
        {UiFitMode::FitSize, 5, 1000.0f / 300, 0, 0},
        {UiFitMode::FitWidthAndCentre, 5, 5, 0, (1000 - 1500) / 2.0f},
        {UiFitMode::FitHeightAndCentre, 1000.0f / 300, 1000.0f / 300,
         (1000 - 200 * 1000.0f / 300) / 2, 0},
    };
    for (const auto& c : cases) {
        auto object = SceneObject::Create("UIPanel");
        auto panel = object->AddComponent<UiPanel>();
        panel->packageName = "Demo";
        panel->componentName = "Card";
        // The mode is set before CreateUI, and the scale and position are read straight after it,
        // without a frame in between.
        panel->fitScreen = c.mode;
        panel->CreateUI();
        const auto& ui = *panel->ui();
        EXPECT_FLOAT_EQ(ui.scaleX, c.scaleX) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(ui.scaleY, c.scaleY) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(ui.x, c.x) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(ui.y, c.y) << static_cast<int>(c.mode);
    }
    // Pins the numbers behind these modes, so that reordering the enumerators does not go
    // unnoticed.
    EXPECT_EQ(static_cast<int>(UiFitMode::FitWidthAndCentre), 2);
    EXPECT_EQ(static_cast<int>(UiFitMode::FitHeightAndCentre), 3);
}

TEST_F(UiPackageTest, DestroyingAPanelClosesAndDisposesItsUi) {
    UiPackage::AddPackage("UI/Demo");
    auto object = SceneObject::Create("UIPanel");
    auto panel = object->AddComponent<UiPanel>();
    panel->packageName = "Demo";
    panel->componentName = "Main";
    panel->CreateUI();
    // Keeps the UI object alive after its panel is gone, so that its state can still be checked.
    auto ui = panel->ui();
    EXPECT_EQ(UiRoot::Current().panels().size(), 1u);
    SceneObject::Destroy(*object);
    // The test runs a frame after Destroy before it looks for the effects.
    engine.RunFrame();
    EXPECT_TRUE(UiRoot::Current().panels().empty());
    EXPECT_TRUE(ui->isDisposed());
    // Either outcome will do: the children were removed from the tree, or they are still there but
    // disposed.
    EXPECT_TRUE(ui->GetChild("label") == nullptr || ui->GetChild("label")->isDisposed());
}

TEST_F(UiPackageTest, FontsAreFoundByNameAndRegisteredUnderAnother) {
    // The content is no real font, so finding one must depend on its file name and not on reading
    // it.
    WriteResource("Fonts/HYSHANGWEISHOUSHUW.ttf", "font bytes");
    UiFontRegistry::set_defaultFontName("汉仪魏碑简");
    EXPECT_EQ(UiFontRegistry::defaultFontName(), "汉仪魏碑简");

    auto font = UiFontRegistry::Find("HYSHANGWEISHOUSHUW");
    ASSERT_TRUE(font);
    EXPECT_NE(font->file.find("Fonts/HYSHANGWEISHOUSHUW.ttf"), std::string::npos);
    // Names differ by case: the same letters in another case are unknown until they are
    // registered.
    EXPECT_FALSE(UiFontRegistry::IsRegistered("HYShangWeiShouShuW"));
    UiFontRegistry::Register(font, "HYShangWeiShouShuW");
    // Registering adds a second name for the same font object, not a copy of it.
    EXPECT_EQ(UiFontRegistry::Find("HYShangWeiShouShuW"), font);

    // A font the resources lack is a system font by that name.
    auto system = UiFontRegistry::Find("VNBLACK");
    EXPECT_EQ(system->name, "VNBLACK");
    EXPECT_TRUE(system->file.empty());
    EXPECT_THROW(UiFontRegistry::Register(nullptr, "x"), std::invalid_argument);
}

TEST_F(UiPackageTest, ANewEngineStartsWithAFreshUi) {
    UiPackage::AddPackage("UI/Demo");
    UiPackage::SetBranch("EN");
    UiFontRegistry::set_defaultFontName("x");
    // Created while the fixture's engine still exists, so the reset comes from starting an engine,
    // not from destroying the old one.
    Engine next;
    EXPECT_TRUE(UiPackage::packages().empty());
    EXPECT_EQ(UiPackage::branch(), "");
    EXPECT_EQ(UiFontRegistry::defaultFontName(), "");
}

}  // namespace
}  // namespace velmor::test
