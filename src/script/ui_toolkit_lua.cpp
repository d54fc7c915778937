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
    if (path.empty())
        return {};
    auto texture = Resources::LoadTexture(path);
    if (!texture)
        throw LuaError("no picture " + path + " in the resources");
    return {path, std::move(texture)};
}

void RegisterUiObject(LuaEnv& env) {
    env.Class<UiObject>("UiObject")
        .Base<Object>()
        .Property("name", &UiObject::name, &UiObject::set_name)
        .Property("visible", &UiObject::visible, &UiObject::set_visible)
        .Property("shown", &UiObject::shown)
        .Field("x", &UiObject::x)
        .Field("y", &UiObject::y)
        .Field("width", &UiObject::width)
        .Field("height", &UiObject::height)
        .Field("scaleX", &UiObject::scaleX)
        .Field("scaleY", &UiObject::scaleY)
        .Method("SetPosition",
                [](UiObject& o, float x, float y) {
                    o.x = x;
                    o.y = y;
                })
        .Method("SetSize",
                [](UiObject& o, float width, float height) {
                    o.width = width;
                    o.height = height;
                })
        .Property(
            "color", [](UiObject& o) { return o.look.color; },
            [](UiObject& o, std::optional<Color> color) { o.look.color = color; })
        .Property("parent", [](UiObject& o) { return o.parent(); })
        .Property("isDisposed", &UiObject::isDisposed)
        .Method("Dispose", &UiObject::Dispose);
}

void RegisterUiController(LuaEnv& env) {
    env.Class<UiController>("UiController")
        .Base<Object>()
        .Property("name", &UiController::name)
        .Property("pageCount", &UiController::pageCount)
        .Property("selectedIndex", &UiController::selectedIndex, &UiController::set_selectedIndex)
        .Property("selectedPage", &UiController::selectedPage, &UiController::set_selectedPage)
        .Property("selectedCaption", &UiController::selectedCaption)
        .Method("PageIndex", &UiController::PageIndex)
        .Method("GetPageName",
                [](UiController& c, int index) {
                    if (index < 0 || index >= c.pageCount())
                        throw LuaError("the controller " + c.name() + " has no page " +
                                       std::to_string(index));
                    return c.pages()[static_cast<size_t>(index)].name;
                })
        .Method("SetCaption", &UiController::SetCaption);
}

void RegisterUiComponent(LuaEnv& env) {
    env.Class<UiComponent>("UiComponent")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiComponent>(); })
        .Method("GetChild",
                [](UiComponent& c, const std::string& name) { return c.GetChild(name); })
        .Method("GetChildByPath",
                [](UiComponent& c, const std::string& path) { return c.GetChildByPath(path); })
        .Method("GetChildAt",
                [](UiComponent& c, int index) -> std::shared_ptr<UiObject> {
                    const auto& children = c.children();
                    if (index < 0 || static_cast<size_t>(index) >= children.size())
                        return nullptr;
                    return children[static_cast<size_t>(index)];
                })
        .Property("numChildren",
                  [](UiComponent& c) { return static_cast<int>(c.children().size()); })
        .Method("AddChild", &UiComponent::AddChild)
        .Method("RemoveChild", &UiComponent::RemoveChild)
        .Method("GetController",
                [](UiComponent& c, const std::string& name) { return c.GetController(name); })
        .Property("numControllers",
                  [](UiComponent& c) { return static_cast<int>(c.controllers().size()); });
}

void RegisterUiText(LuaEnv& env) {
    env.Class<UiText>("UiText")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiText>(); })
        .Property("text", &UiText::text, &UiText::set_text)
        .Property(
            "fontSize", [](UiText& t) { return t.look.fontSize; },
            [](UiText& t, float size) { t.look.fontSize = size; });
}

void RegisterUiImage(LuaEnv& env) {
    env.Class<UiImage>("UiImage")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiImage>(); })
        .Property(
            "image", [](UiImage& i) { return i.look.image.path; },
            [](UiImage& i, const std::string& path) { i.look.image = PictureAt(path); });
}

void RegisterUiLoader(LuaEnv& env) {
    env.Class<UiLoader>("UiLoader")
        .Base<UiObject>()
        .Property("url", &UiLoader::url, &UiLoader::set_url)
        .Property("failed", &UiLoader::failed)
        .Property("component", [](UiLoader& l) { return l.component(); })
        .Property("hasPicture", [](UiLoader& l) { return l.texture() != nullptr; });
}

// A click listener is a Lua function; RemoveClickListener (or the button's end) lets it go.
void RegisterUiButton(LuaEnv& env) {
    env.Class<UiButton>("UiButton")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiButton>(); })
        .Property("title", &UiButton::title, &UiButton::set_title)
        .Property("isPressed", &UiButton::isPressed)
        .Method("AddClickListener", &UiButton::AddClickListener)
        .Method("RemoveClickListener", &UiButton::RemoveClickListener)
        .Method("ClearClickListeners", &UiButton::ClearClickListeners)
        .Method("Click", &UiButton::Click);
}

void RegisterUiProgressBar(LuaEnv& env) {
    env.Class<UiProgressBar>("UiProgressBar")
        .Base<UiObject>()
        .Constructor([] { return std::make_shared<UiProgressBar>(); })
        .Property("value", &UiProgressBar::value, &UiProgressBar::set_value)
        .Property("max", &UiProgressBar::max, &UiProgressBar::set_max)
        .Property("fraction", &UiProgressBar::fraction);
}

void RegisterUiWindow(LuaEnv& env) {
    env.Class<UiWindow>("UiWindow")
        .Base<UiComponent>()
        .Constructor([] { return std::make_shared<UiWindow>(); })
        .Property("contentPane", &UiWindow::contentPane, &UiWindow::set_contentPane)
        .Method("Show", &UiWindow::Show)
        .Method("Hide", &UiWindow::Hide)
        .Method("HideImmediately", &UiWindow::HideImmediately)
        .Method("CompleteShow", &UiWindow::CompleteShow)
        .Property("isShowing", &UiWindow::isShowing)
        .Property("isShowCompleted", &UiWindow::isShowCompleted)
        .Property("isInitialised", &UiWindow::isInitialised);
}

void RegisterUiPackage(LuaEnv& env) {
    env.Class<UiPackage>("UiPackage")
        .StaticMethod("AddPackage", &UiPackage::AddPackage)
        .StaticMethod("RemovePackage", &UiPackage::RemovePackage)
        .StaticMethod("GetByName", &UiPackage::GetByName)
        .StaticMethod("CreateObject",
                      [](const std::string& packageName, const std::string& componentName) {
                          return UiPackage::CreateObject(packageName, componentName);
                      })
        .StaticProperty(
            "branch", [] { return UiPackage::branch(); },
            [](const std::string& branch) { UiPackage::SetBranch(branch); })
        .Property("name", &UiPackage::name)
        .Property("resourcePath", &UiPackage::resourcePath)
        .Method("HasComponent", &UiPackage::HasComponent);
}

void RegisterUiPanel(LuaEnv& env) {
    env.Enum<UiFitMode>("UiFitMode")
        .Value("None", UiFitMode::None)
        .Value("FitSize", UiFitMode::FitSize)
        .Value("FitWidthAndCentre", UiFitMode::FitWidthAndCentre)
        .Value("FitHeightAndCentre", UiFitMode::FitHeightAndCentre);
    env.Class<UiPanel>("UiPanel")
        .Base<Component>()
        .AddableComponent()
        .Field("packageName", &UiPanel::packageName)
        .Field("componentName", &UiPanel::componentName)
        .Field("fitScreen", &UiPanel::fitScreen)
        .Method("CreateUI", &UiPanel::CreateUI)
        .Property("ui", [](UiPanel& p) { return p.ui(); });
}

}  // namespace

void RegisterUiToolkit(LuaEnv& env) {
    RegisterUiObject(env);
    RegisterUiController(env);
    RegisterUiComponent(env);
    RegisterUiText(env);
    RegisterUiImage(env);
    RegisterUiLoader(env);
    RegisterUiButton(env);
    RegisterUiProgressBar(env);
    RegisterUiWindow(env);
    RegisterUiPackage(env);
    RegisterUiPanel(env);
}

}  // namespace velmor
