#include "presentation/tween_lua.h"

#include "platform/lua/lua_bindings.h"
#include "platform/tween/ease.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace velmor {

namespace {

void RegisterEnumerations(LuaEnv& env) {
    env.Enum<Ease>("Ease")
        .Value("Linear", Ease::Linear)
        .Value("InSine", Ease::InSine)
        .Value("OutSine", Ease::OutSine)
        .Value("InOutSine", Ease::InOutSine)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutQuad", Ease::InOutQuad)
        .Value("InCubic", Ease::InCubic)
        .Value("OutCubic", Ease::OutCubic)
        .Value("InOutCubic", Ease::InOutCubic)
        .Value("InQuart", Ease::InQuart)
        .Value("OutQuart", Ease::OutQuart)
        .Value("InOutQuart", Ease::InOutQuart)
        .Value("InQuint", Ease::InQuint)
        .Value("OutQuint", Ease::OutQuint)
        .Value("InOutQuint", Ease::InOutQuint)
        .Value("InExpo", Ease::InExpo)
        .Value("OutExpo", Ease::OutExpo)
        .Value("InOutExpo", Ease::InOutExpo)
        .Value("InCirc", Ease::InCirc)
        .Value("OutCirc", Ease::OutCirc)
        .Value("InOutCirc", Ease::InOutCirc)
        .Value("InBack", Ease::InBack)
        .Value("OutBack", Ease::OutBack)
        .Value("InOutBack", Ease::InOutBack)
        .Value("InElastic", Ease::InElastic)
        .Value("OutElastic", Ease::OutElastic)
        .Value("InOutElastic", Ease::InOutElastic)
        .Value("InBounce", Ease::InBounce)
        .Value("OutBounce", Ease::OutBounce)
        .Value("InOutBounce", Ease::InOutBounce);
    env.Enum<LoopType>("LoopType")
        .Value("Restart", LoopType::Restart)
        .Value("Yoyo", LoopType::Yoyo)
        .Value("Incremental", LoopType::Incremental);
    env.Enum<RotateMode>("RotateMode")
        .Value("ShortestPath", RotateMode::ShortestPath)
        .Value("FullTurns", RotateMode::FullTurns)
        .Value("AddWorldAxes", RotateMode::AddWorldAxes)
        .Value("AddLocalAxes", RotateMode::AddLocalAxes);
}

TweenManager& Manager() {
    return TweenManager::Current();
}

void RegisterSequence(LuaEnv& env) {
    env.Class<Sequence>("Sequence")
        .Base<Tween>()
        .Constructor([] { return Sequence::Create(); })
        .Method("Append", &Sequence::Append)
        .Method("Prepend", &Sequence::Prepend)
        .Method("Join", &Sequence::Join)
        .Method("Insert", &Sequence::Insert)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("PrependInterval", &Sequence::PrependInterval)
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Method("PrependCallback", &Sequence::PrependCallback)
        .Method("InsertCallback", &Sequence::InsertCallback)
        .Property("itemCount", &Sequence::itemCount);
}

void RegisterSettings(LuaEnv& env) {
    env.Class<TweenManager>("TweenSettings")
        .StaticProperty(
            "defaultEase", [] { return Manager().defaultEase(); },
            [](Ease ease) { Manager().set_defaultEase(ease); })
        .StaticProperty(
            "defaultAutoKill", [] { return Manager().defaultAutoKill(); },
            [](bool autoKill) { Manager().set_defaultAutoKill(autoKill); })
        .StaticProperty(
            "defaultLoopType", [] { return Manager().defaultLoopType(); },
            [](LoopType type) { Manager().set_defaultLoopType(type); })
        .StaticProperty(
            "timeScale", [] { return Manager().timeScale(); },
            [](float scale) { Manager().set_timeScale(scale); })
        .StaticMethod("Reset", [] { Manager().ResetSettings(); })
        .StaticMethod(
            "KillAll", [](bool complete) { Manager().KillAll(complete); }, Defaults(false))
        .StaticMethod(
            "Kill",
            [](const Object& target, bool complete) { Manager().KillTweensOf(target, complete); },
            Defaults(false))
        .StaticMethod("PauseAll", [] { Manager().PauseAll(); })
        .StaticMethod("PlayAll", [] { Manager().PlayAll(); })
        .StaticProperty("activeCount", [] { return Manager().activeCount(); });
}

}  // namespace

void RegisterTween(LuaEnv& env) {
    RegisterEnumerations(env);
    env.Class<Tween>("Tween")
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, Defaults(std::optional<LoopType>()))
        .Method("SetAutoKill", &Tween::SetAutoKill)
        .Method("SetIgnoreTimeScale", &Tween::SetIgnoreTimeScale)
        .Method("SetTimeScale", &Tween::SetTimeScale)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("OnStepComplete", &Tween::OnStepComplete)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnKill", &Tween::OnKill)
        .Method("Play", &Tween::Play)
        .Method("Pause", &Tween::Pause)
        .Method("Restart", &Tween::Restart, Defaults(true))
        .Method("Rewind", &Tween::Rewind)
        .Method("Complete", &Tween::Complete)
        .Method("Kill", &Tween::Kill, Defaults(false))
        .Property("isPlaying", &Tween::isPlaying)
        .Property("isComplete", &Tween::isComplete)
        .Property("duration", &Tween::duration)
        .Property("delay", &Tween::delay)
        .Property("elapsed", &Tween::elapsed)
        .Property("loops", &Tween::loops)
        .Property("completedLoops", &Tween::completedLoops)
        .Property("timeScale", &Tween::timeScale)
        .Property("ease", &Tween::ease)
        .Property("autoKill", &Tween::autoKill)
        .Property("loopType", &Tween::loopType)
        .Property("isNested", &Tween::isNested);
    RegisterSequence(env);
    RegisterSettings(env);
}

}  // namespace velmor
