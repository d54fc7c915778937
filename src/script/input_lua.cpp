#include "platform/engine/input.h"

#include <string>
#include <utility>

#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"

namespace velmor {

namespace {

void RegisterKeyCode(LuaEnv& env) {
    auto keys = env.Enum<KeyCode>("KeyCode");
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
        .Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
    env.Class<Touch>("Touch")
        .ReadOnlyField("fingerId", &Touch::fingerId)
        .ReadOnlyField("position", &Touch::position)
        .ReadOnlyField("deltaPosition", &Touch::deltaPosition)
        .ReadOnlyField("phase", &Touch::phase);
    env.Class<Input>("Input")
        .StaticMethod("GetKey", &Input::GetKey)
        .StaticMethod("GetKeyDown", &Input::GetKeyDown)
        .StaticMethod("GetKeyUp", &Input::GetKeyUp)
        .StaticMethod("GetMouseButton", &Input::GetMouseButton)
        .StaticMethod("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .StaticMethod("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .StaticProperty("mousePosition", &Input::mousePosition)
        .StaticProperty("touchCount", &Input::touchCount)
        .StaticMethod("GetTouch", &Input::GetTouch);
}

}  // namespace velmor
