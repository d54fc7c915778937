#include "platform/lua/lua_bindings.h"
#include "platform/skeleton/skeleton_animation.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

void RegisterSkeletonAnimation(LuaEnv& env) {
    env.Class<SkeletonData>("SkeletonData")
        .StaticMethod("Load",
                      [](const std::string& path) {
                          return SkeletonData::Load(
                              ScriptFolders::Resolve(path, ScriptFolders::Access::Read).string());
                      })
        // Images of a description given as text are read relative to the data folder.
        .StaticMethod("FromJson",
                      [](const std::string& text) {
                          return SkeletonData::FromText(text, "skeleton",
                                                        ScriptFolders::DataFolder().string());
                      })
        .ReadOnlyField("name", &SkeletonData::name)
        .ReadOnlyField("pixelsPerUnit", &SkeletonData::pixelsPerUnit)
        .Method("HasAnimation",
                [](const SkeletonData& d, const std::string& name) {
                    return d.FindAnimation(name) != nullptr;
                })
        .Method("GetDuration", [](const SkeletonData& d, const std::string& name) {
            const SkeletonAnimationData* animation = d.FindAnimation(name);
            if (!animation)
                throw std::invalid_argument("the skeleton " + d.name + " has no animation \"" +
                                            name + "\"");
            return animation->duration;
        });
    env.Class<SkeletonEvent>("SkeletonEvent")
        .ReadOnlyField("time", &SkeletonEvent::time)
        .ReadOnlyField("name", &SkeletonEvent::name)
        .ReadOnlyField("intValue", &SkeletonEvent::intValue)
        .ReadOnlyField("floatValue", &SkeletonEvent::floatValue)
        .ReadOnlyField("stringValue", &SkeletonEvent::stringValue);
    env.Class<TrackEntry>("TrackEntry")
        .Property("animationName", &TrackEntry::animationName)
        .Property("duration", &TrackEntry::duration)
        .Property("trackIndex", &TrackEntry::trackIndex)
        .Property("animationTime", &TrackEntry::animationTime)
        .Property("isComplete", &TrackEntry::isComplete)
        .Field("loop", &TrackEntry::loop)
        .Field("timeScale", &TrackEntry::timeScale)
        .Field("mixDuration", &TrackEntry::mixDuration)
        .Field("delay", &TrackEntry::delay)
        .Field("trackTime", &TrackEntry::trackTime)
        .ReadOnlyField("mixTime", &TrackEntry::mixTime)
        .Field("onStart", &TrackEntry::onStart)
        .Field("onComplete", &TrackEntry::onComplete)
        .Field("onEnd", &TrackEntry::onEnd)
        .Field("onEvent", &TrackEntry::onEvent);
    env.Class<SkeletonAnimationState>("SkeletonAnimationState")
        .Field("timeScale", &SkeletonAnimationState::timeScale)
        .Field("defaultMix", &SkeletonAnimationState::defaultMix)
        .Field("onStart", &SkeletonAnimationState::onStart)
        .Field("onComplete", &SkeletonAnimationState::onComplete)
        .Field("onEnd", &SkeletonAnimationState::onEnd)
        .Field("onEvent", &SkeletonAnimationState::onEvent)
        .Method("SetMix", &SkeletonAnimationState::SetMix)
        .Method("GetMix", &SkeletonAnimationState::GetMix)
        .Method("SetAnimation", &SkeletonAnimationState::SetAnimation)
        .Method("AddAnimation", &SkeletonAnimationState::AddAnimation, Defaults(0.0f))
        .Method("GetCurrent", &SkeletonAnimationState::GetCurrent)
        .Method("ClearTrack", &SkeletonAnimationState::ClearTrack)
        .Method("ClearTracks", &SkeletonAnimationState::ClearTracks);
    env.Class<SkeletonAnimation>("SkeletonAnimation")
        .Base<Component>()
        .AddableComponent()
        .Property("skeletonData", &SkeletonAnimation::skeletonData,
                  &SkeletonAnimation::set_skeletonData)
        .Property("state", &SkeletonAnimation::state)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("loop", &SkeletonAnimation::loop)
        .Property("sortingOrder", &SkeletonAnimation::sortingOrder,
                  &SkeletonAnimation::set_sortingOrder)
        .Property("animationName", &SkeletonAnimation::animationName,
                  &SkeletonAnimation::set_animationName)
        .Method("FindBone", &SkeletonAnimation::FindBone)
        .Method("FindSlot", &SkeletonAnimation::FindSlot);
}

}  // namespace velmor
