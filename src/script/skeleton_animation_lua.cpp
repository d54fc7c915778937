/*
 * Binds skeleton playback to Lua as five classes that hand work to one another. SkeletonData holds
 * the description, and assigning it to a SkeletonAnimation component builds the bones and slots
 * with a fresh SkeletonAnimationState. That state plays and queues animations on tracks, and gives
 * a TrackEntry for each, through which a script steers that one playback. Event handlers also
 * receive a SkeletonEvent. The order for a script is to load the data, set skeletonData and only
 * then read state, which is an error without a skeleton.
 */
#include "platform/lua/lua_bindings.h"
#include "platform/skeleton/skeleton_animation.h"
#include "script/registrations_lua.h"
#include "script/script_folders.h"

namespace velmor {

void RegisterSkeletonAnimation(LuaEnv& env) {
    // Both ways of making the data are static functions, one from a file and one from text. The
    // fields are bound read only, so a script cannot change the scale of a skeleton after it is
    // loaded.
    env.Class<SkeletonData>("SkeletonData")
        .Doc("A skeleton read from its description: bones, slots, pictures and animations.")
        .StaticMethod("Load",
                      [](const std::string& path) {
                          // The name is checked before the loader sees it, and a refused one ends
                          // in a FileError without a call to Load. Read access admits all three
                          // script folders, so an absolute path into the package folder or the
                          // resources works as well as a name relative to the data folder.
                          return SkeletonData::Load(
                              ScriptFolders::Resolve(path, ScriptFolders::Access::Read).string());
                      })
        .Doc("Reads a description file; errors name the file and the place in it.")
        // Images of a description given as text are read relative to the data folder.
        .StaticMethod("FromJson",
                      [](const std::string& text) {
                          // A text has no file name, so the fixed word "skeleton" is passed in its
                          // place.
                          return SkeletonData::FromText(text, "skeleton",
                                                        ScriptFolders::DataFolder().string());
                      })
        .Doc("Reads a description given as text; its pictures are read from the data folder.")
        .ReadOnlyField("name", &SkeletonData::name)
        .Doc("The skeleton's name, for messages.")
        .ReadOnlyField("pixelsPerUnit", &SkeletonData::pixelsPerUnit)
        .Doc("Pixels of positions and pictures that make one world unit.")
        .Method("HasAnimation",
                [](const SkeletonData& d, const std::string& name) {
                    // FindAnimation gives null for an unknown name. Scripts can ask here first,
                    // since GetDuration throws for the same name.
                    return d.FindAnimation(name) != nullptr;
                })
        .Doc("Whether the skeleton has an animation of that name.")
        .Method("GetDuration",
                [](const SkeletonData& d, const std::string& name) {
                    const SkeletonAnimationData* animation = d.FindAnimation(name);
                    // Has to come before the pointer is used below. The exception also keeps a
                    // misspelt name from passing as an animation of length 0.
                    if (!animation)
                        throw std::invalid_argument("the skeleton " + d.name +
                                                    " has no animation \"" + name + "\"");
                    // The length as described, untouched by any timeScale: a 2 second animation
                    // played at speed 2 is over after 1 second, and this still gives 2.
                    return animation->duration;
                })
        .Doc("The length in seconds of the named animation; an unknown name is an error.");
    // The time counts within the animation, not along the track. In a looping 2 second animation
    // an event at 0.5 carries 0.5 on each pass, while the entry's trackTime is about 0.5, 2.5 and
    // 4.5.
    env.Class<SkeletonEvent>("SkeletonEvent")
        .Doc("An event an animation raised, with the values its description gives it.")
        .ReadOnlyField("time", &SkeletonEvent::time)
        .Doc("Seconds into the animation at which it happens.")
        .ReadOnlyField("name", &SkeletonEvent::name)
        .Doc("The name the description gives the event.")
        .ReadOnlyField("intValue", &SkeletonEvent::intValue)
        .Doc("The integer handed with the event.")
        .ReadOnlyField("floatValue", &SkeletonEvent::floatValue)
        .Doc("The number handed with the event.")
        .ReadOnlyField("stringValue", &SkeletonEvent::stringValue)
        .Doc("The text handed with the event.");
    // Entries bound with Field can be written by scripts, while those bound with Property here
    // have a getter alone. The sign of delay changes its meaning: 1.5 starts the entry 1.5 seconds
    // after the previous one began, whatever its length, but -0.5 after a 2 second animation
    // starts it at 2 - 0.5 = 1.5 seconds. Speeds multiply, so an entry at 2 under a state at 0.5
    // and a component at 1 plays at normal speed.
    env.Class<TrackEntry>("TrackEntry")
        .Doc("One animation as it plays on a track: its own time, loop, speed and mix.")
        .Property("animationName", &TrackEntry::animationName)
        .Doc("The name of the animation it plays.")
        .Property("duration", &TrackEntry::duration)
        .Doc("The animation's length in seconds.")
        .Property("trackIndex", &TrackEntry::trackIndex)
        .Doc("The track it plays on.")
        .Property("animationTime", &TrackEntry::animationTime)
        .Doc("Seconds into the animation that the pose shows.")
        .Property("isComplete", &TrackEntry::isComplete)
        .Doc("Whether its time has reached the animation's length.")
        .Field("loop", &TrackEntry::loop)
        .Doc("Whether the animation starts again at its end.")
        .Field("timeScale", &TrackEntry::timeScale)
        .Doc("How fast it plays, times the state's and the component's speed (1).")
        .Field("mixDuration", &TrackEntry::mixDuration)
        .Doc("Seconds it takes to take over from the animation before it.")
        .Field("delay", &TrackEntry::delay)
        .Doc("Seconds after the previous entry began; 0 or less: at its end plus this delay.")
        .Field("trackTime", &TrackEntry::trackTime)
        .Doc("Seconds it has played; grows past the length, the pose holding the last moment.")
        .ReadOnlyField("mixTime", &TrackEntry::mixTime)
        .Doc("Seconds of its mix that have passed.")
        .Field("onStart", &TrackEntry::onStart)
        .Doc("Called with the entry when it begins.")
        .Field("onComplete", &TrackEntry::onComplete)
        .Doc("Called with the entry each time it reaches the animation's end.")
        .Field("onEnd", &TrackEntry::onEnd)
        .Doc("Called with the entry when it leaves its track.")
        .Field("onEvent", &TrackEntry::onEvent)
        .Doc("Called with the entry and a SkeletonEvent each time its time passes an event.");
    // AddAnimation without a delay passes 0, which falls under the "0 or less" rule of
    // TrackEntry's delay: the animation starts when the one before it ends. A time given to SetMix
    // for a pair wins over defaultMix. Handlers set here hear about the entries of all tracks,
    // each after the entry's own handler. Setting skeletonData builds a fresh state, so mixes and
    // handlers belong on the new one, after that assignment.
    env.Class<SkeletonAnimationState>("SkeletonAnimationState")
        .Doc("Plays a skeleton's animations on numbered tracks, mixing one into the next.")
        .Field("timeScale", &SkeletonAnimationState::timeScale)
        .Doc("How fast every track plays (1).")
        .Field("defaultMix", &SkeletonAnimationState::defaultMix)
        .Doc("Seconds an animation takes to mix in when SetMix gave none for the pair (0).")
        .Field("onStart", &SkeletonAnimationState::onStart)
        .Doc("Called with every entry that begins, after the entry's own handler.")
        .Field("onComplete", &SkeletonAnimationState::onComplete)
        .Doc("Called with every entry that reaches its end, after the entry's own handler.")
        .Field("onEnd", &SkeletonAnimationState::onEnd)
        .Doc("Called with every entry that leaves its track, after the entry's own handler.")
        .Field("onEvent", &SkeletonAnimationState::onEvent)
        .Doc("Called with every entry and event, after the entry's own handler.")
        .Method("SetMix", &SkeletonAnimationState::SetMix)
        .Doc("Sets how many seconds one animation takes to mix into another.")
        .Method("GetMix", &SkeletonAnimationState::GetMix)
        .Doc("The seconds one animation takes to mix into another; defaultMix unless set.")
        .Method("SetAnimation", &SkeletonAnimationState::SetAnimation)
        .Doc("Plays an animation on the track now, mixing from the one there; gives its entry.")
        .Method("AddAnimation", &SkeletonAnimationState::AddAnimation, Defaults(0.0f))
        .Doc("Queues an animation after the last one on the track, after a delay; gives its entry.")
        .Method("GetCurrent", &SkeletonAnimationState::GetCurrent)
        .Doc("The entry playing on the track, or nil.")
        .Method("ClearTrack", &SkeletonAnimationState::ClearTrack)
        .Doc("Ends what plays and what waits on the track.")
        .Method("ClearTracks", &SkeletonAnimationState::ClearTracks)
        .Doc("Ends what plays and what waits on every track.");
    // The two finders give different kinds of object: FindBone a scene object, FindSlot a sprite
    // renderer. Assigning animationName is the short way to play something on track 0; other
    // tracks, queues and mixes go through state. The loop field here concerns animationName alone,
    // as each TrackEntry has a loop of its own.
    env.Class<SkeletonAnimation>("SkeletonAnimation")
        .Doc("A component that shows a skeleton through a scene object per bone and slot.")
        .Base<Component>()
        .AddableComponent()
        .Property("skeletonData", &SkeletonAnimation::skeletonData,
                  &SkeletonAnimation::set_skeletonData)
        .Doc("The skeleton shown; setting it builds its bones and slots with a fresh state.")
        .Property("state", &SkeletonAnimation::state)
        .Doc("What plays on the skeleton; an error while no skeleton is set.")
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Doc("How fast the skeleton plays, times game time (1).")
        .Field("loop", &SkeletonAnimation::loop)
        .Doc("Whether an animation set through animationName loops (true).")
        .Property("sortingOrder", &SkeletonAnimation::sortingOrder,
                  &SkeletonAnimation::set_sortingOrder)
        .Doc("Sorting order of the first slot; the others follow in their order.")
        .Property("animationName", &SkeletonAnimation::animationName,
                  &SkeletonAnimation::set_animationName)
        .Doc("The animation on track 0 (\"\" for none); assigning plays it there.")
        .Method("FindBone", &SkeletonAnimation::FindBone)
        .Doc("The scene object of the named bone, or nil.")
        .Method("FindSlot", &SkeletonAnimation::FindSlot)
        .Doc("The sprite renderer of the named slot, or nil.");
}

}  // namespace velmor
