/*
 * Lets Lua scripts read a JSON animation description and take clips, state machines and particle
 * settings out of it by name. A script starts with Load or FromJson and then asks the resulting
 * object for its parts.
 */
#include "platform/animation/animation_assets.h"
#include "platform/lua/lua_bindings.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

void RegisterAnimationAssets(LuaEnv& env) {
    // Load goes through ScriptFolders because its argument is a path chosen by a script; FromJson
    // is bound directly because it receives the text itself. The lookups answer nil for an unknown
    // name, so scripts must check the result before using it.
    env.Class<AnimationAssets>("AnimationAssets")
        .Doc("The clips, state machines and particle settings of one JSON animation description.")
        .StaticMethod("Load",
                      [](const std::string& path) {
                          // As every script read: the data and package folders and the
                          // shell's resources only.
                          return AnimationAssets::Load(
                              ScriptFolders::Resolve(path, ScriptFolders::Access::Read));
                      })
        .Doc("Reads the description in a file of the readable folders.")
        .StaticMethod("FromJson", &AnimationAssets::FromJson)
        .Doc("Reads a description from its JSON text; the second argument names it in errors.")
        .Method("GetClip", &AnimationAssets::GetClip)
        .Doc("The clip of that name, or nil.")
        .Method("GetStateMachine", &AnimationAssets::GetStateMachine)
        .Doc("The state machine of that name, or nil; its states play clips of this description.")
        .Method("GetParticleSettings", &AnimationAssets::GetParticleSettings)
        .Doc("The particle settings of that name, or nil.");
}

}  // namespace velmor
