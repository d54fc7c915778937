/*
 * Starts the tweens that change where a Transform or a RigidBody is. Each starter hands its
 * arguments to one factory, from TransformTweens or BodyTweens, and passes the new tween with the
 * script's callback to SetCompleteCall, whose result it returns. Overloads of one name differ only
 * in the target type, so the pointer passed in decides which factory runs.
 */
#include "platform/tween/body_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "presentation/tween_proxy.h"

namespace velmor {

using Handle = TweenProxy::Handle;

Handle TweenProxy::DoMove(Transform* target, Vector3 pos, float duration, LuaFunction onComplate) {
    // The literal false is snapping. DoMove(t, p, 1, f) therefore makes the same factory call as
    // DOMove(t, p, 1, false, f).
    return SetCompleteCall(TransformTweens::MoveTo(target, pos, duration, false),
                           std::move(onComplate));
}

// byValue is an amount and not a destination: from a local x of 10, a byValue x of 2 leads to 12,
// where DOLocalMove with 2 leads to 2.
Handle TweenProxy::DOBlendableLocalMoveBy(Transform* target, Vector3 byValue, float duration,
                                          bool snapping, LuaFunction onComplate) {
    return SetCompleteCall(
        TransformTweens::BlendableLocalMoveBy(target, byValue, duration, snapping),
        std::move(onComplate));
}

// Under a turned or scaled parent the same byValue gives a different shift here than in
// DOBlendableLocalMoveBy, because world and local axes no longer agree.
Handle TweenProxy::DOBlendableMoveBy(Transform* target, Vector3 byValue, float duration,
                                     bool snapping, LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::BlendableMoveBy(target, byValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOLocalMove(Transform* target, Vector3 endValue, float duration, bool snapping,
                               LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalMoveTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

// endValue is one coordinate, so the call says nothing about y and z; DOLocalMove gives a target
// for all three.
Handle TweenProxy::DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping,
                                LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalMoveXTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping,
                                LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalMoveYTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping,
                                LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::LocalMoveZTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMove(Transform* target, Vector3 endValue, float duration, bool snapping,
                          LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::MoveTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

// A RigidBody target reaches BodyTweens without the caller naming it; passing the object's
// Transform instead selects the overload above and TransformTweens.
Handle TweenProxy::DOMove(RigidBody* target, Vector3 endValue, float duration, bool snapping,
                          LuaFunction onComplate) {
    return SetCompleteCall(BodyTweens::MoveTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMoveX(RigidBody* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(BodyTweens::MoveXTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMoveX(Transform* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::MoveXTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMoveY(RigidBody* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(BodyTweens::MoveYTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMoveY(Transform* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::MoveYTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

Handle TweenProxy::DOMoveZ(RigidBody* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(BodyTweens::MoveZTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

// As in the x and y pairs, both overloads take their arguments in the same order, so changing the
// target type changes the factory and nothing else in the call.
Handle TweenProxy::DOMoveZ(Transform* target, float endValue, float duration, bool snapping,
                           LuaFunction onComplate) {
    return SetCompleteCall(TransformTweens::MoveZTo(target, endValue, duration, snapping),
                           std::move(onComplate));
}

}  // namespace velmor
