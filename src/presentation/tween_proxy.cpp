#include "presentation/tween_proxy.h"

#include <utility>

namespace velmor {

namespace {

// The script function a tween calls when it completes. It is called once:
// the reference is given up before the call, so a completion after a restart
// finds nothing, and a function that raises is not called again either.
struct CompletionBinding {
    LuaFunction onComplate;

    void Run() {
        if (onComplate.IsNil())
            return;
        LuaFunction function = std::exchange(onComplate, LuaFunction());
        function.Call();
        function.Dispose();
    }
};

}  // namespace

TweenProxy::Handle TweenProxy::SetCompleteCall(Handle tweener, LuaFunction onComplate) {
    if (!tweener || onComplate.IsNil())
        return tweener;
    auto binding = std::make_shared<CompletionBinding>(CompletionBinding{std::move(onComplate)});
    tweener->OnComplete([binding] { binding->Run(); });
    return tweener;
}

}  // namespace velmor
