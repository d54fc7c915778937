#pragma once

#include <memory>
#include <string>

#include "platform/ui/ui_object.h"
#include "platform/ui/ui_texture.h"

namespace velmor {

class UiComponent;

// Shows a picture named by a url. "ui://<package>/<component>" names a
// component of an added package, which the loader shows itself; any other url
// is an external picture that LoadExternal fetches and FreeExternal releases.
// The default fetches a texture from the application's resources; a subclass
// (registered with UiLoaderFactory) replaces both and reports back through
// ExternalLoadSucceeded / ExternalLoadFailed.
class UiLoader : public UiObject {
  public:
    using UiObject::UiObject;

    const std::string& url() const { return url_; }
    // Frees what the old url showed and starts loading the new one.
    void set_url(std::string url);

    // The external picture being shown, or null.
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }
    // The package component being shown, or null.
    const std::shared_ptr<UiComponent>& component() const { return component_; }
    // The last load failed.
    bool failed() const { return failed_; }

    void Dispose() override;

  protected:
    virtual void LoadExternal();
    virtual void FreeExternal(const std::shared_ptr<UiTexture>& texture);

    // Shows the picture and counts this loader as one of its holders.
    // Ignored once the loader is disposed.
    void ExternalLoadSucceeded(const std::shared_ptr<UiTexture>& texture);
    void ExternalLoadFailed();

  private:
    void LoadContent();
    void LoadPackageItem();
    void ClearContent();

    std::string url_;
    std::shared_ptr<UiTexture> texture_;
    std::shared_ptr<UiComponent> component_;
    bool failed_ = false;
};

}  // namespace velmor
