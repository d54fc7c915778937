/*
 * Creates loaders with the creator kept in the current UI state, or a plain UiLoader when that
 * creator is empty.
 */
#include "platform/ui/ui_loader_factory.h"

#include "platform/ui/ui_state.h"

namespace velmor {

void UiLoaderFactory::SetCreator(Creator creator) {
    CurrentUiState().loaderCreator = std::move(creator);
}

std::shared_ptr<UiLoader> UiLoaderFactory::Create() {
    const auto& creator = CurrentUiState().loaderCreator;
    return creator ? creator() : std::make_shared<UiLoader>();
}

}  // namespace velmor
