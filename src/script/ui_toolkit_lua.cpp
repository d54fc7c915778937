/*
 * Makes the UI toolkit usable from Lua: scripts add packages, build components from them, find and
 * change the children, and show the result in windows or panels. A single public function runs one
 * private registration function per group of types, with base classes ahead of the classes derived
 * from them. Most entries forward to a member of the bound class. Lambdas fill in where a script
 * needs an index checked, a value inside the object's look, or a picture loaded from its path.
 * Objects that scripts construct are made as shared pointers, the form in which children are
 * handed back too.
 */
#include "script/ui_toolkit_lua.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/resources.h"
#include "platform/lua/lua_bindings.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_controller.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_loader.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_window.h"

namespace velmor {

namespace {

// A picture named by its resource path; a path that names no texture is an error, so a
// script's typing mistake does not pass for an empty picture.
UiPicture PictureAt(const std::string& path) {
    // An empty path is how a script takes a picture away. It returns an empty UiPicture before the
    // resources are asked, so clearing does not end in the error below.
    if (path.empty())
        return {};
    auto texture = Resources::LoadTexture(path);
    // Throwing here means the assignment in the image property does not take place, so after a
    // mistyped path the UiImage still has the picture it had before.
    if (!texture)
        throw LuaError("no picture " + path + " in the resources");
    // The path is stored beside the texture because the image property reads it back to scripts;
    // the texture is moved, as it is not used again here.
    return {path, std::move(texture)};
}

// Registers what the visible UI classes share. UiComponent, UiText, UiImage, UiLoader, UiButton
// and UiProgressBar name it as their base, and UiWindow reaches it through UiComponent, so an
// entry added here serves them all and need not be repeated there.
void RegisterUiObject(LuaEnv& env) {
    // No constructor is registered, so scripts make one of the derived kinds instead. Position,
    // size and scale are bound as data members, so assigning them runs no setter, unlike name and
    // visible. The colour is optional in both directions: nil from a script clears it, and a
    // cleared colour reads as nil.
    env.Class<UiObject>("UiObject")
        .Doc("Anything a UI screen shows: its name, place and size in its parent, and its look.")
        .Base<Object>()
        .Property("name", &UiObject::name, &UiObject::set_name)
        .Doc("The object's name, by which its parent's GetChild finds it.")
        .Property("visible", &UiObject::visible, &UiObject::set_visible)
        .Doc("Whether the object is to be shown; false hides it and everything inside it.")
        .Property("shown", &UiObject::shown)
        .Doc(
            "Whether it shows now: visible, on its controllers' selected pages, in a shown parent.")
        .Field("x", &UiObject::x)
        .Doc("Its left edge, in design units from its parent's left edge.")
        .Field("y", &UiObject::y)
        .Doc("Its top edge, in design units down from its parent's top edge.")
        .Field("width", &UiObject::width)
        .Doc("Its width in design units.")
        .Field("height", &UiObject::height)
        .Doc("Its height in design units.")
        .Field("scaleX", &UiObject::scaleX)
        .Doc("Horizontal scale of the object and what it holds; 1 draws it as designed.")
        .Field("scaleY", &UiObject::scaleY)
        .Doc("Vertical scale of the object and what it holds; 1 draws it as designed.")
        .Method("SetPosition",
                [](UiObject& o, float x, float y) {
                    // These are the same members that scripts reach as x and y, so SetPosition(10,
                    // 20) leaves the object just as assigning x = 10 and y = 20 would.
                    o.x = x;
                    o.y = y;
                })
        .Doc("Moves it to x, y in its parent, in design units from the parent's top-left corner.")
        .Method("SetSize",
                [](UiObject& o, float width, float height) {
                    // Only the box changes: scaleX and scaleY keep their values, so a size of 100
                    // by 50 at scale 2 still reads back as 100 by 50.
                    o.width = width;
                    o.height = height;
                })
        .Doc("Sets its width and height in design units.")
        .Property(
            "color", [](UiObject& o) { return o.look.color; },
            [](UiObject& o, std::optional<Color> color) { o.look.color = color; })
        .Doc("Its colour (a text's, a fill, a picture's tint), or nil for the view's default.")
        .Property("parent", [](UiObject& o) { return o.parent(); })
        .Doc("The component that holds it, or nil.")
        .Property("isDisposed", &UiObject::isDisposed)
        .Doc("Whether it has been disposed; a disposed object shows nothing.")
        .Method("Dispose", &UiObject::Dispose)
        .Doc("Frees it and everything inside it and takes it out of its parent.");
}

// Controllers are not UI objects: their base is Object, so they have no place, size or parent
// among the entries here. Scripts reach them through GetController of a component.
void RegisterUiController(LuaEnv& env) {
    // The selection can be set by index or by name, two views of the same selected page. Name,
    // page count and selected caption have no setter here; a caption is changed through
    // SetCaption, which takes the page's index.
    env.Class<UiController>("UiController")
        .Doc("A set of pages, one of them selected; children bound to it show on their pages.")
        .Base<Object>()
        .Property("name", &UiController::name)
        .Doc("The controller's name in its component.")
        .Property("pageCount", &UiController::pageCount)
        .Doc("How many pages it has.")
        .Property("selectedIndex", &UiController::selectedIndex, &UiController::set_selectedIndex)
        .Doc("The selected page, from 0; assigning a page it does not have is an error.")
        .Property("selectedPage", &UiController::selectedPage, &UiController::set_selectedPage)
        .Doc("The selected page's name; assigning a name it does not have is an error.")
        .Property("selectedCaption", &UiController::selectedCaption)
        .Doc("The caption of the selected page, empty when it has none.")
        .Method("PageIndex", &UiController::PageIndex)
        .Doc("The index of the page with that name, or -1.")
        .Method("GetPageName",
                [](UiController& c, int index) {
                    // The check comes before the page list is indexed. With three pages 0 to 2
                    // pass, while -1 and 3 raise a Lua error. PageIndex gives -1 for an unknown
                    // name, so handing its result straight to GetPageName ends in this error and
                    // not in a read outside the list.
                    if (index < 0 || index >= c.pageCount())
                        throw LuaError("the controller " + c.name() + " has no page " +
                                       std::to_string(index));
                    // The cast relies on the check above: a negative index would turn into a huge
                    // unsigned one.
                    return c.pages()[static_cast<size_t>(index)].name;
                })
        .Doc("The name of the page at the index, from 0; a page it does not have is an error.")
        .Method("SetCaption", &UiController::SetCaption)
        .Doc(
            "Replaces the caption of the page at the index, so that a page can say what happened.");
}

// Registers the container of the toolkit, through which scripts walk and change the tree of UI
// objects. It has to come before UiWindow, which names it as its base.
void RegisterUiComponent(LuaEnv& env) {
    // Lookups that find nothing give nil here and raise no error, so a script should test the
    // result before using it. The two counts are turned from the containers' unsigned sizes into
    // int, the type GetChildAt takes for its index.
    env.Class<UiComponent>("UiComponent")
        .Doc("A UI object that holds children and controllers: a package component or part of one.")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiComponent>(); })
        .Doc("An empty component without children.")
        .Method("GetChild",
                [](UiComponent& c, const std::string& name) { return c.GetChild(name); })
        .Doc("The first child of that name, as its own kind, or nil.")
        .Method("GetChildByPath",
                [](UiComponent& c, const std::string& path) { return c.GetChildByPath(path); })
        .Doc("The child at the end of names joined by \".\" (\"tip_window.title\"), or nil.")
        .Method("GetChildAt",
                [](UiComponent& c, int index) -> std::shared_ptr<UiObject> {
                    // Bound by reference, so this line makes no copy of the list for the sake of
                    // one child.
                    const auto& children = c.children();
                    // Negative indices are ruled out first, which makes the cast to size_t sound.
                    // With two children 0 and 1 give a child, -1 and 2 give nil, so a script can
                    // count up from 0 until nil. This differs from GetPageName, which raises an
                    // error. The lambda names its return type because nullptr and a shared pointer
                    // would otherwise be deduced as two conflicting types.
                    if (index < 0 || static_cast<size_t>(index) >= children.size())
                        return nullptr;
                    return children[static_cast<size_t>(index)];
                })
        .Doc("The child at the index in drawing order, from 0, or nil.")
        .Property("numChildren",
                  [](UiComponent& c) { return static_cast<int>(c.children().size()); })
        .Doc("How many children it holds.")
        .Method("AddChild", &UiComponent::AddChild)
        .Doc("Adds the child last in drawing order, taking it out of its former parent.")
        .Method("RemoveChild", &UiComponent::RemoveChild)
        .Doc("Takes the child out of this component; one it does not hold is left alone.")
        .Method("GetController",
                [](UiComponent& c, const std::string& name) { return c.GetController(name); })
        .Doc("The controller of that name, or nil.")
        .Property("numControllers",
                  [](UiComponent& c) { return static_cast<int>(c.controllers().size()); })
        .Doc("How many controllers it has.");
}

void RegisterUiText(LuaEnv& env) {
    // The text goes through its setter, whereas fontSize is written directly into the object's
    // look, the same place the inherited colour is kept.
    env.Class<UiText>("UiText")
        .Doc("A text field of the UI, wrapped at the width of its box.")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiText>(); })
        .Doc("An empty text field.")
        .Property("text", &UiText::text, &UiText::set_text)
        .Doc("The text it shows.")
        .Property(
            "fontSize", [](UiText& t) { return t.look.fontSize; },
            [](UiText& t, float size) { t.look.fontSize = size; })
        .Doc("The size of its letters in design units; 0 takes the view's default size.");
}

// Registers the picture object, the one class here whose setter goes through PictureAt, so its
// texture is loaded while the script's assignment runs.
void RegisterUiImage(LuaEnv& env) {
    // Scripts see the path and not the texture. Writing a.image = b.image therefore passes a path
    // and asks the resources for the texture again, and assigning an empty string leaves the plain
    // area of colour.
    env.Class<UiImage>("UiImage")
        .Doc("A picture of the UI, or without one a plain area of its colour.")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiImage>(); })
        .Doc("An image without a picture.")
        .Property(
            "image", [](UiImage& i) { return i.look.image.path; },
            [](UiImage& i, const std::string& path) { i.look.image = PictureAt(path); })
        .Doc(
            "The resource path of its picture, \"\" for none; a path with no picture is an error.");
}

// Registers the object that takes its content from a url, where UiImage takes a resource path. The
// two report trouble differently: a bad path raises an error in UiImage, while a loader has the
// failed property for a script to look at after assigning url.
void RegisterUiLoader(LuaEnv& env) {
    // No constructor is registered for this class, unlike the text, image, button and progress
    // bar. The texture itself is not handed to scripts; hasPicture only tells whether the pointer
    // is set.
    env.Class<UiLoader>("UiLoader")
        .Doc("Shows what a url names: a component of an added package or an external picture.")
        .Base<UiObject>()
        .Property("url", &UiLoader::url, &UiLoader::set_url)
        .Doc("What it shows: \"ui://<package>/<component>\" or a picture; assigning loads it.")
        .Property("failed", &UiLoader::failed)
        .Doc("Whether the last load failed.")
        .Property("component", [](UiLoader& l) { return l.component(); })
        .Doc("The package component it shows, or nil.")
        .Property("hasPicture", [](UiLoader& l) { return l.texture() != nullptr; })
        .Doc("Whether it shows an external picture.");
}

// A click listener is a Lua function; RemoveClickListener (or the button's end) lets it go.
void RegisterUiButton(LuaEnv& env) {
    // Listeners are known by number and not by function, so a script that wants to remove a single
    // one must keep what AddClickListener returned; otherwise ClearClickListeners is left, which
    // removes the others too. Click lets a script set off the listeners without a pointer.
    env.Class<UiButton>("UiButton")
        .Doc("A button with a title that runs its click listeners when clicked.")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiButton>(); })
        .Doc("A button without title or listeners.")
        .Property("title", &UiButton::title, &UiButton::set_title)
        .Doc("The text on the button.")
        .Property("isPressed", &UiButton::isPressed)
        .Doc("Whether the pointer holds it down now.")
        .Method("AddClickListener", &UiButton::AddClickListener)
        .Doc("Adds a function to call on every click; gives the number RemoveClickListener takes.")
        .Method("RemoveClickListener", &UiButton::RemoveClickListener)
        .Doc("Removes the listener with the number AddClickListener gave.")
        .Method("ClearClickListeners", &UiButton::ClearClickListeners)
        .Doc("Removes every click listener.")
        .Method("Click", &UiButton::Click)
        .Doc("Calls the listeners in the order they were added; an error in one ends the click.");
}

// Registers the progress bar, whose filled share is worked out from value and max and so has no
// setter.
void RegisterUiProgressBar(LuaEnv& env) {
    // With value 50 and max 200 the fraction is 0.25. A value of 250 out of 200 still reads back
    // as 250, though the bar is drawn full, so a script that wants the drawn share should read
    // fraction and not divide by itself.
    env.Class<UiProgressBar>("UiProgressBar")
        .Doc("A bar filled to a value out of a maximum.")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiProgressBar>(); })
        .Doc("An empty bar, value 0 out of 100.")
        .Property("value", &UiProgressBar::value, &UiProgressBar::set_value)
        .Doc("How far it is filled, kept as given; drawn clamped to 0..max.")
        .Property("max", &UiProgressBar::max, &UiProgressBar::set_max)
        .Doc("The value of a full bar.")
        .Property("fraction", &UiProgressBar::fraction)
        .Doc("The share filled, 0 to 1; 0 when max is not above 0.");
}

// Registers the window on top of UiComponent, so a script can use the child and controller lookups
// on it as well as the window's own steps.
void RegisterUiWindow(LuaEnv& env) {
    // A window passes through states that scripts can read: after Show isShowing is true, but
    // isShowCompleted stays false until the show step ends, which CompleteShow brings about. Code
    // that must wait for the window to be fully open should test isShowCompleted. The content pane
    // is a child of the window, so it also turns up in the child lookups inherited from
    // UiComponent.
    env.Class<UiWindow>("UiWindow")
        .Doc("A component shown over the panels, with a content pane, shown and hidden in steps.")
        .Base<UiComponent>()
        .Constructor([] { return std::make_shared<UiWindow>(); })
        .Doc("A hidden window without content pane.")
        .Property("contentPane", &UiWindow::contentPane, &UiWindow::set_contentPane)
        .Doc("The component it shows, held as its child; assigning replaces the old one.")
        .Method("Show", &UiWindow::Show)
        .Doc("Puts it over the panels and runs its show step; a shown window comes to the front.")
        .Method("Hide", &UiWindow::Hide)
        .Doc("Runs its hide step, which takes it off the screen.")
        .Method("HideImmediately", &UiWindow::HideImmediately)
        .Doc("Takes it off the screen now, without the hide step.")
        .Method("CompleteShow", &UiWindow::CompleteShow)
        .Doc("Ends the show step of a showing window.")
        .Property("isShowing", &UiWindow::isShowing)
        .Doc("Whether it is on the screen, from Show until it is hidden.")
        .Property("isShowCompleted", &UiWindow::isShowCompleted)
        .Doc("Whether its show step has ended since it was last shown.")
        .Property("isInitialised", &UiWindow::isInitialised)
        .Doc("Whether its init step has run, which the first Show does.");
}

// Registers the packages, the source of the components that loaders and panels show by package and
// component name.
void RegisterUiPackage(LuaEnv& env) {
    // The static entries work on the set of added packages and the others on one package out of
    // it. AddPackage takes a resource path, whereas GetByName and CreateObject take the package's
    // name; a script can read that name from the package AddPackage gives back. The branch is one
    // setting for the whole class, not for a single package.
    env.Class<UiPackage>("UiPackage")
        .Doc("A UI package of the resources: the components that the game's screens are built of.")
        .StaticMethod("AddPackage", &UiPackage::AddPackage)
        .Doc("Adds the package at the resource path and gives it; a missing file is an error.")
        .StaticMethod("RemovePackage", &UiPackage::RemovePackage)
        .Doc("Removes the package with that resource path or name; UI already built stays.")
        .StaticMethod("GetByName", &UiPackage::GetByName)
        .Doc("The added package of that name, or nil.")
        .StaticMethod("CreateObject",
                      [](const std::string& packageName, const std::string& componentName) {
                          // Finds its component among added packages, so AddPackage has to come
                          // first. The lambda fixes the script's call to two strings, the
                          // package's name and then the component's.
                          return UiPackage::CreateObject(packageName, componentName);
                      })
        .Doc("Builds the named component of an added package; an unknown one is an error.")
        .StaticProperty(
            "branch", [] { return UiPackage::branch(); },
            [](const std::string& branch) { UiPackage::SetBranch(branch); })
        .Doc("The branch whose components replace the main ones where a package has them.")
        .Property("name", &UiPackage::name)
        .Doc("The package's name, as CreateObject and ui:// urls name it.")
        .Property("resourcePath", &UiPackage::resourcePath)
        .Doc("The resource path it was added from.")
        .Method("HasComponent", &UiPackage::HasComponent)
        .Doc("Whether the package has a component of that name.");
}

// Registers the panel together with its fit modes, the enum first, since the panel's fitScreen
// field holds one of them.
void RegisterUiPanel(LuaEnv& env) {
    env.Enum<UiFitMode>("UiFitMode")
        .Doc("How a panel fits its UI to the screen.")
        .Value("None", UiFitMode::None)
        .Doc("As designed, at the top left.")
        .Value("FitSize", UiFitMode::FitSize)
        .Doc("Stretched to the screen in both directions.")
        .Value("FitWidthAndCentre", UiFitMode::FitWidthAndCentre)
        .Doc("Scaled to the screen's width, centred vertically.")
        .Value("FitHeightAndCentre", UiFitMode::FitHeightAndCentre)
        .Doc("Scaled to the screen's height, centred horizontally.");
    // The base is Component and not UiObject: the panel sits on a scene object, and the UI it
    // built is a separate tree that scripts reach through ui. The package and component names are
    // plain data members, so assigning them builds nothing; set them before CreateUI, and call it
    // again after changing them. Until then ui is nil.
    env.Class<UiPanel>("UiPanel")
        .Doc("A component of a scene object that shows a component of a UI package.")
        .Base<Component>()
        .AddableComponent()
        .Field("packageName", &UiPanel::packageName)
        .Doc("The name of the added package to build from.")
        .Field("componentName", &UiPanel::componentName)
        .Doc("The name of the package's component to show.")
        .Field("fitScreen", &UiPanel::fitScreen)
        .Doc("How the UI is fitted to the screen.")
        .Method("CreateUI", &UiPanel::CreateUI)
        .Doc("Builds the UI from the package and opens the panel; a second call rebuilds it.")
        .Property("ui", [](UiPanel& p) { return p.ui(); })
        .Doc("The component CreateUI built, or nil.");
}

}  // namespace

void RegisterUiToolkit(LuaEnv& env) {
    // Comes first because the classes further down name UiObject as their base.
    RegisterUiObject(env);
    // Depends on Object alone for its base, and stands ahead of the component whose GetController
    // hands controllers out.
    RegisterUiController(env);
    // Must stay ahead of RegisterUiWindow, since UiWindow is registered with UiComponent as its
    // base.
    RegisterUiComponent(env);
    RegisterUiText(env);
    RegisterUiImage(env);
    RegisterUiLoader(env);
    RegisterUiButton(env);
    RegisterUiProgressBar(env);
    RegisterUiWindow(env);
    RegisterUiPackage(env);
    // The panel's base, Component, is not registered in this function, so it must be there before
    // RegisterUiToolkit is called.
    RegisterUiPanel(env);
}

}  // namespace velmor
