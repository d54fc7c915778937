/*
 * Starts screen transitions and passes their progress on to two callbacks. Each starter with a
 * shader path packs its parameters into a request and gives StartWithShader a factory, which runs
 * once the bundle has loaded and builds the effect for the TransitionRunner; the two slice
 * transitions need no bundle and start at once. While enabled, the switcher listens to the
 * runner's two events and forwards them to the callbacks from SetCallBacks. The events come from
 * the runner, whoever started the transition.
 */
#include "presentation/scene_switcher.h"

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/engine/random.h"
#include "platform/transitions/blur_effect.h"
#include "platform/transitions/doorway_effect.h"
#include "platform/transitions/fade_effect.h"
#include "platform/transitions/image_mask_effect.h"
#include "platform/transitions/pixelate_effect.h"
#include "platform/transitions/ripple_effect.h"
#include "platform/transitions/squares_effect.h"
#include "platform/transitions/transition_runner.h"
#include "platform/transitions/triangle_slices_effect.h"
#include "platform/transitions/vertical_slices_effect.h"
#include "platform/transitions/wind_effect.h"

namespace velmor {

namespace {

// The parameters of a starter, kept by its load-completion handler until the shader
// has loaded.
struct FadeRequest {
    // Becomes the effect's pause, not its duration.
    float fadedDelay;
    Color fadeToColor;
};
struct PixelateRequest {
    float duration;
};
struct BlurRequest {
    float duration;
    // Becomes the effect's strongest blur.
    float blurMax;
};
struct SquaresRequest {
    float duration;
    Vector2 squareSize;
    float smoothness;
    Color squareColor;
};
struct RippleRequest {
    float duration;
    float amplitude;
    float speed;
};
struct DoorwayRequest {
    float duration;
    float perspective;
    float depth;
    bool runEffectInReverse;
};
struct WindRequest {
    float duration;
    float size;
};
struct ImageMaskRequest {
    // Shared ownership keeps the mask alive while the shader loads.
    std::shared_ptr<Texture> maskTexture;
    Color backgroundColor;
};

PixelateEnding RandomPixelateEnding() {
    constexpr int kCount = static_cast<int>(std::size(kPixelateEndings));
    // The upper bound is exclusive for whole numbers, so kCount itself is not drawn and the index
    // stays inside the array.
    return kPixelateEndings[Random::Range(0, kCount)];
}

}  // namespace

// Replaces both callbacks together; an empty one switches its notification off.
void SceneSwitcher::SetCallBacks(Callback obscuredCall, Callback completeCall) {
    obscuredCallBack = std::move(obscuredCall);
    completeCallBack = std::move(completeCall);
}

void SceneSwitcher::OnEnable() {
    auto& runner = TransitionRunner::Current();
    // The handlers capture this, so the ids are kept for OnDisable to remove them before the
    // switcher goes away.
    obscuredHandler_ = runner.screenObscured.Add([this] { OnScreenObscured(); });
    completeHandler_ = runner.transitionComplete.Add([this] { OnTransitionComplete(); });
}

void SceneSwitcher::OnDisable() {
    // Uses Find, which may give null, where OnEnable uses Current: with no runner there is nothing
    // to unsubscribe from.
    if (TransitionRunner* runner = TransitionRunner::Find()) {
        runner->screenObscured.Remove(obscuredHandler_);
        runner->transitionComplete.Remove(completeHandler_);
    }
    obscuredHandler_ = completeHandler_ = 0;
}

void SceneSwitcher::OnScreenObscured() {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (obscuredCallBack)
        obscuredCallBack();
}

void SceneSwitcher::OnTransitionComplete() {
    if (completeCallBack)
        completeCallBack();
}

void SceneSwitcher::Start(std::shared_ptr<TransitionEffect> effect) {
    TransitionRunner::Current().Start(std::move(effect));
}

// Returns without waiting for the effect: makeEffect is called from the load's completion handler,
// so two requests start in the order in which their bundles finish loading.
void SceneSwitcher::StartWithShader(const std::string& shaderPath, EffectFactory makeEffect) {
    // The factory is moved into the handler because the parameter ends with this call. The handler
    // does not capture this, so it does not depend on the switcher still existing.
    AssetBundleManager::Instance()->LoadBundle(
        shaderPath, 0, [makeEffect = std::move(makeEffect)](std::shared_ptr<AssetBundleInfo> info) {
            // A bundle that cannot be loaded starts nothing; the manager has logged why.
            if (!info)
                return;
            // The cast gives the factory a null shader when the bundle's main asset is of another
            // type.
            Start(makeEffect(std::dynamic_pointer_cast<Shader>(info->mainAsset)));
        });
}

void SceneSwitcher::DoFadeTransition(const std::string& shaderPath, float fadedDelay,
                                     Color fadeToColor) {
    // The request is captured by value, since the arguments are gone by the time the shader
    // arrives; the other shader starters do the same.
    StartWithShader(shaderPath, [request = FadeRequest{fadedDelay, fadeToColor}](auto shader) {
        auto effect = std::make_shared<FadeEffect>(std::move(shader));
        effect->pause = request.fadedDelay;
        effect->color = request.fadeToColor;
        return effect;
    });
}

// Starts within the call, because this effect is made without a shader from a bundle; divisions is
// passed on as the slice count.
void SceneSwitcher::DoVerticalSlicesTransition(int divisions) {
    auto effect = std::make_shared<VerticalSlicesEffect>();
    effect->slices = divisions;
    Start(std::move(effect));
}

// Starts directly, like the vertical slices.
void SceneSwitcher::DoTriangleSlicesTransition(int divisions) {
    auto effect = std::make_shared<TriangleSlicesEffect>();
    effect->slices = divisions;
    Start(std::move(effect));
}

void SceneSwitcher::DoPixelateTransition(const std::string& shaderPath, float duration) {
    StartWithShader(shaderPath, [request = PixelateRequest{duration}](auto shader) {
        auto effect = std::make_shared<PixelateEffect>(std::move(shader));
        // Drawn when the shader has loaded, not when the transition was asked for, from the
        // engine's generator and so apart from GameRandom's repeatable sequence.
        effect->ending = RandomPixelateEnding();
        effect->duration = request.duration;
        return effect;
    });
}

void SceneSwitcher::DoBlurTransition(const std::string& shaderPath, float duration, float blurMax) {
    StartWithShader(shaderPath, [request = BlurRequest{duration, blurMax}](auto shader) {
        auto effect = std::make_shared<BlurEffect>(std::move(shader));
        effect->duration = request.duration;
        // Set here on the finished object, before StartWithShader hands the effect to the runner.
        effect->strongest = request.blurMax;
        return effect;
    });
}

void SceneSwitcher::DoSquaresTransition(const std::string& shaderPath, float duration,
                                        Vector2 squareSize, float smoothness, Color squareColor) {
    StartWithShader(shaderPath, [request = SquaresRequest{duration, squareSize, smoothness,
                                                          squareColor}](auto shader) {
        auto effect = std::make_shared<SquaresEffect>(std::move(shader));
        effect->duration = request.duration;
        effect->squareSize = request.squareSize;
        // The request keeps the caller's parameter name; the effect calls this edgeSmoothness.
        effect->edgeSmoothness = request.smoothness;
        effect->color = request.squareColor;
        return effect;
    });
}

void SceneSwitcher::DoRippleTransition(const std::string& shaderPath, float duration,
                                       float amplitude, float speed) {
    StartWithShader(shaderPath, [request = RippleRequest{duration, amplitude, speed}](auto shader) {
        // The shader pointer is this factory's own copy, so it can be moved into the effect.
        auto effect = std::make_shared<RippleEffect>(std::move(shader));
        effect->duration = request.duration;
        effect->amplitude = request.amplitude;
        effect->speed = request.speed;
        return effect;
    });
}

void SceneSwitcher::DoDoorwayTransition(const std::string& shaderPath, float duration,
                                        float perspective, float depth, bool runEffectInReverse) {
    StartWithShader(shaderPath, [request = DoorwayRequest{duration, perspective, depth,
                                                          runEffectInReverse}](auto shader) {
        auto effect = std::make_shared<DoorwayEffect>(std::move(shader));
        effect->duration = request.duration;
        effect->perspective = request.perspective;
        effect->depth = request.depth;
        // True asks for the doorway effect in reverse.
        effect->reverse = request.runEffectInReverse;
        return effect;
    });
}

void SceneSwitcher::DoWindTransition(const std::string& shaderPath, float duration, float size) {
    StartWithShader(shaderPath, [request = WindRequest{duration, size}](auto shader) {
        auto effect = std::make_shared<WindEffect>(std::move(shader));
        effect->duration = request.duration;
        // The plain size of the request sets the length scale of the effect's streaks.
        effect->streakSize = request.size;
        return effect;
    });
}

void SceneSwitcher::DoImageMaskTransition(const std::string& shaderPath,
                                          std::shared_ptr<Texture> maskTexture,
                                          Color backgroundColor) {
    StartWithShader(shaderPath, [request = ImageMaskRequest{std::move(maskTexture),
                                                            backgroundColor}](auto shader) {
        auto effect = std::make_shared<ImageMaskEffect>(std::move(shader));
        // Copied, not moved: captures are const inside a lambda that is not mutable, so the
        // request keeps its reference until the handler is destroyed, and the effect holds one of
        // its own.
        effect->mask = request.maskTexture;
        effect->backgroundColor = request.backgroundColor;
        return effect;
    });
}

}  // namespace velmor
