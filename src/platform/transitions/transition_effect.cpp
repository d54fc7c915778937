/*
 * Begin installs a new timeline before Build fills it, so an effect begun again plays from 0.
 */
#include "platform/transitions/transition_effect.h"

namespace velmor {

float TransitionEffect::Value(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0.0f : it->second.x;
}

void TransitionEffect::Begin(std::shared_ptr<Texture> picture) {
    picture_ = std::move(picture);
    timeline_ = EffectTimeline();
    Build(timeline_);
}

}  // namespace velmor
