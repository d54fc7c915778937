#include "platform/engine/input.h"

#include <string>
#include <utility>

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

void RegisterKeyCode(LuaEnv& env) {
    auto keys = env.Enum<KeyCode>("KeyCode");
    keys.Doc("The keys of the keyboard; A is the same key with or without Shift.");
    const std::pair<const char*, KeyCode> named[] = {
        {"Escape", KeyCode::Escape},
        {"Enter", KeyCode::Enter},
        {"Space", KeyCode::Space},
        {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},
        {"Insert", KeyCode::Insert},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"PageUp", KeyCode::PageUp},
        {"PageDown", KeyCode::PageDown},
        {"Up", KeyCode::Up},
        {"Down", KeyCode::Down},
        {"Left", KeyCode::Left},
        {"Right", KeyCode::Right},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
        {"LeftAlt", KeyCode::LeftAlt},
        {"RightAlt", KeyCode::RightAlt},
        {"F1", KeyCode::F1},
    };
    for (const auto& [name, key] : named)
        keys.Value(name, key);
    auto offset = [](KeyCode first, int i) {
        return static_cast<KeyCode>(static_cast<int>(first) + i);
    };
    for (int i = 0; i < 26; ++i)
        keys.Value(std::string(1, static_cast<char>('A' + i)), offset(KeyCode::A, i));
    for (int i = 0; i < 10; ++i)
        keys.Value("Digit" + std::to_string(i), offset(KeyCode::Digit0, i));
    for (int i = 0; i < 11; ++i)
        keys.Value("F" + std::to_string(i + 2), offset(KeyCode::F2, i));
}

}  // namespace

void RegisterInput(LuaEnv& env) {
    RegisterKeyCode(env);
    env.Enum<TouchPhase>("TouchPhase")
        .Doc("Where a touch is in its course.")
        .Value("Began", TouchPhase::Began)
        .Doc("The finger touched down in this frame.")
        .Value("Moved", TouchPhase::Moved)
        .Doc("The finger moved since the last frame.")
        .Value("Stationary", TouchPhase::Stationary)
        .Doc("The finger is down and did not move since the last frame.")
        .Value("Ended", TouchPhase::Ended)
        .Doc("The finger was lifted in this frame.")
        .Value("Canceled", TouchPhase::Canceled)
        .Doc("The system broke the touch off; never reported on a desktop.");
    env.Class<Touch>("Touch")
        .Doc("One finger on the screen; on a desktop the left mouse button is finger 0.")
        .ReadOnlyField("fingerId", &Touch::fingerId)
        .Doc("The number of the finger, the same for the whole touch.")
        .ReadOnlyField("position", &Touch::position)
        .Doc("Where the finger is, in screen pixels from the bottom left.")
        .ReadOnlyField("deltaPosition", &Touch::deltaPosition)
        .Doc("How far the finger moved since the last frame, in pixels.")
        .ReadOnlyField("phase", &Touch::phase)
        .Doc("Where the touch is in its course (a TouchPhase).");
    env.Class<Input>("Input")
        .Doc("Keys, mouse and touches, as they stand in the current frame.")
        .StaticMethod("GetKey", &Input::GetKey)
        .Doc("Whether the key is held down.")
        .StaticMethod("GetKeyDown", &Input::GetKeyDown)
        .Doc("Whether the key went down in this frame.")
        .StaticMethod("GetKeyUp", &Input::GetKeyUp)
        .Doc("Whether the key was let go in this frame.")
        .StaticMethod("GetMouseButton", &Input::GetMouseButton)
        .Doc("Whether the mouse button (0 left, 1 right, 2 middle) is held down.")
        .StaticMethod("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Doc("Whether the mouse button (0 left, 1 right, 2 middle) went down in this frame.")
        .StaticMethod("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Doc("Whether the mouse button (0 left, 1 right, 2 middle) was let go in this frame.")
        .StaticProperty("mousePosition", &Input::mousePosition)
        .Doc("The mouse position in screen pixels from the bottom left; z is 0.")
        .StaticProperty("touchCount", &Input::touchCount)
        .Doc("The number of touches in this frame.")
        .StaticMethod("GetTouch", &Input::GetTouch)
        .Doc("The touch at the index, from 0 to touchCount - 1; another index is an error.");
}

}  // namespace velmor
