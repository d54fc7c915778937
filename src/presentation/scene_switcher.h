#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/shader.h"
#include "platform/engine/singleton.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"

namespace velmor {

class TransitionEffect;

// Full-screen transitions for the scripts. A script registers two callbacks and starts
// one of ten effects; it is called back when the screen is fully obscured (the moment
// to swap the content underneath) and when the effect has finished. The callbacks hear
// every transition the runner plays while this component is enabled, whoever started it.
//
// Eight effects draw with a shader loaded first from the asset bundle at shaderPath:
// their starters only ask for the bundle and return; the effect starts when it has
// loaded (with no shader when its main asset is not one, and not at all when it cannot
// be loaded). The two slice effects need no shader and start at once.
class SceneSwitcher : public Singleton<SceneSwitcher> {
  public:
    using Callback = std::function<void()>;

    Callback obscuredCallBack;
    Callback completeCallBack;

    // Replaces both callbacks; a null one is not called.
    void SetCallBacks(Callback obscuredCall, Callback completeCall);

    void DoFadeTransition(const std::string& shaderPath, float fadedDelay, Color fadeToColor);
    void DoVerticalSlicesTransition(int divisions);
    void DoTriangleSlicesTransition(int divisions);
    // The picture leaves the screen in one of the four endings, drawn from the engine's
    // random generator when the shader has loaded.
    void DoPixelateTransition(const std::string& shaderPath, float duration);
    void DoBlurTransition(const std::string& shaderPath, float duration, float blurMax);
    void DoSquaresTransition(const std::string& shaderPath, float duration, Vector2 squareSize,
                             float smoothness, Color squareColor);
    void DoRippleTransition(const std::string& shaderPath, float duration, float amplitude,
                            float speed);
    void DoDoorwayTransition(const std::string& shaderPath, float duration, float perspective,
                             float depth, bool runEffectInReverse);
    void DoWindTransition(const std::string& shaderPath, float duration, float size);
    void DoImageMaskTransition(const std::string& shaderPath, std::shared_ptr<Texture> maskTexture,
                               Color backgroundColor);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    using EffectFactory = std::function<std::shared_ptr<TransitionEffect>(std::shared_ptr<Shader>)>;
    // Loads the shader bundle, then starts the effect that the factory makes with it.
    static void StartWithShader(const std::string& shaderPath, EffectFactory makeEffect);
    static void Start(std::shared_ptr<TransitionEffect> effect);

    void OnScreenObscured();
    void OnTransitionComplete();

    int obscuredHandler_ = 0;
    int completeHandler_ = 0;
};

}  // namespace velmor
