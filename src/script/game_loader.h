#pragma once

#include <memory>
#include <string>

#include "platform/ui/ui_loader.h"

namespace velmor {

// The game's UI loader class: external pictures come from the downloaded asset
// bundles, the bundle of url "x" being "Assets.GameRes.x".
class GameLoader : public UiLoader {
  public:
    static constexpr const char* kAssetPrefix = "Assets.GameRes.";

    // Hands a loaded picture to the toolkit, unless the url was cleared or the
    // loader disposed meanwhile.
    void OnLoadSuccess(const std::shared_ptr<UiTexture>& texture);
    void OnLoadFail(const std::string& error);

  protected:
    void LoadExternal() override;
    // The last holder of a picture lets go of its bundle too.
    void FreeExternal(const std::shared_ptr<UiTexture>& texture) override;

  private:
    std::string AssetName() const { return kAssetPrefix + url(); }
};

}  // namespace velmor
