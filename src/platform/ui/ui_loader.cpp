/*
 * Turns a url into shown content, either a component built from an added package or a
 * reference-counted texture. A new url first releases the old content, then picks the way to load
 * by its prefix. External loads report through ExternalLoadSucceeded or ExternalLoadFailed, which
 * the default LoadExternal calls before it returns.
 */
#include "platform/ui/ui_loader.h"

#include <utility>

#include "platform/engine/resources.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_package.h"

namespace velmor {

namespace {

constexpr std::string_view kPackageScheme = "ui://";

}  // namespace

void UiLoader::set_url(std::string url) {
    // Setting the same url again does nothing, so it does not retry a failed load.
    if (url == url_)
        return;
    // Runs while url_ still holds the old value, so a FreeExternal override can read which url it
    // is releasing.
    ClearContent();
    url_ = std::move(url);
    if (!url_.empty() && !isDisposed())
        LoadContent();
}

void UiLoader::LoadContent() {
    failed_ = false;
    if (url_.starts_with(kPackageScheme))
        LoadPackageItem();
    else
        LoadExternal();
}

void UiLoader::LoadPackageItem() {
    std::string item = url_.substr(kPackageScheme.size());
    size_t slash = item.find('/');
    auto package =
        slash == std::string::npos ? nullptr : UiPackage::GetByName(item.substr(0, slash));
    std::string componentName = slash == std::string::npos ? "" : item.substr(slash + 1);
    if (!package || !package->HasComponent(componentName)) {
        failed_ = true;
        return;
    }
    component_ = package->CreateObject(componentName);
}

void UiLoader::LoadExternal() {
    auto texture = Resources::LoadTexture(url_);
    if (texture)
        ExternalLoadSucceeded(std::make_shared<UiTexture>(texture));
    else
        ExternalLoadFailed();
}

void UiLoader::FreeExternal(const std::shared_ptr<UiTexture>& texture) {
    texture->ReleaseRef();
    // Other loaders may hold the same texture, so it is unloaded only when the last reference is
    // gone.
    if (texture->refCount() == 0)
        texture->Unload();
}

void UiLoader::ExternalLoadSucceeded(const std::shared_ptr<UiTexture>& texture) {
    if (isDisposed() || !texture)
        return;
    // A repeated report of the same texture must not add a second reference, as only one is
    // released later.
    if (texture_ == texture)
        return;
    if (texture_)
        FreeExternal(std::exchange(texture_, nullptr));
    texture->AddRef();
    texture_ = texture;
    failed_ = false;
}

void UiLoader::ExternalLoadFailed() {
    if (isDisposed())
        return;
    failed_ = true;
}

void UiLoader::ClearContent() {
    if (texture_)
        FreeExternal(std::exchange(texture_, nullptr));
    if (component_)
        std::exchange(component_, nullptr)->Dispose();
    failed_ = false;
}

void UiLoader::Dispose() {
    if (isDisposed())
        return;
    ClearContent();
    UiObject::Dispose();
}

}  // namespace velmor
