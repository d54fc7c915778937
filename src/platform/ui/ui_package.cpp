/*
 * Reads UI package descriptions and builds object trees from them. AddPackage parses a description
 * and keeps the package in the current UI state, where lookups by name find it. CreateObject picks
 * a component's description, then Build and BuildChild call each other down the tree. Building
 * only reads the description, so one package can be built from repeatedly. The building list,
 * passed along the way, holds the chain of components under construction and stops one that
 * contains itself.
 */
#include "platform/ui/ui_package.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/base/read_whole_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_loader_factory.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/ui_text.h"

namespace velmor {

namespace {

std::string ReadDescriptionFile(const std::string& resourcePath) {
    // The resource path "Demo" becomes "Demo.ui.json" under the application's resources directory.
    std::filesystem::path file =
        std::filesystem::path(Application::resourcesPath()) / (resourcePath + ".ui.json");
    try {
        return ReadWholeFile(file);
    } catch (const FileError& e) {
        // Rethrown with the package's path, so the message tells which package could not be read.
        throw std::runtime_error("UI package " + resourcePath + ": " + e.what());
    }
}

// The look with its pictures loaded; a missing picture is drawn as its colour.
UiLook ResolveLook(UiLook look, const std::string& packageName) {
    for (UiPicture* picture : {&look.image, &look.pressedImage, &look.fillImage}) {
        // Skips pictures that name no file or are already loaded. The look is a by-value copy, so
        // the textures go to the object being built and the description stays as parsed.
        if (picture->path.empty() || picture->texture)
            continue;
        picture->texture = Resources::LoadTexture(picture->path);
        if (!picture->texture)
            Log::Warning("UI package " + packageName + ": no picture " + picture->path);
    }
    return look;
}

}  // namespace

UiPackage::UiPackage(std::string resourcePath, UiPackageDescription description)
    : resourcePath_(std::move(resourcePath)), description_(std::move(description)) {}

std::shared_ptr<UiPackage> UiPackage::AddPackage(const std::string& resourcePath) {
    auto& packages = CurrentUiState().packages;
    // A path that is already added returns the existing package without reading the file again. To
    // pick up a changed file, remove the package first.
    for (const auto& package : packages)
        if (package->resourcePath() == resourcePath)
            return package;
    // Reading and parsing finish before the list is touched, so an error there leaves the added
    // packages as they were.
    auto package = std::make_shared<UiPackage>(
        resourcePath, ParseUiPackage(ReadDescriptionFile(resourcePath), resourcePath));
    // A package of the same name added from elsewhere gives way to the new one.
    std::erase_if(packages, [&](const auto& added) { return added->name() == package->name(); });
    packages.push_back(package);
    return package;
}

void UiPackage::RemovePackage(const std::string& pathOrName) {
    // Drops only the list's reference. Trees already built stay, and a caller still holding the
    // package can go on using it.
    std::erase_if(CurrentUiState().packages, [&](const auto& package) {
        return package->resourcePath() == pathOrName || package->name() == pathOrName;
    });
}

void UiPackage::RemoveAllPackages() {
    CurrentUiState().packages.clear();
}

std::shared_ptr<UiPackage> UiPackage::GetByName(const std::string& name) {
    for (const auto& package : CurrentUiState().packages)
        if (package->name() == name)
            return package;
    return nullptr;
}

std::vector<std::shared_ptr<UiPackage>> UiPackage::packages() {
    // Returns a copy of the list, so a caller may add or remove packages while going through it.
    return CurrentUiState().packages;
}

std::shared_ptr<UiComponent> UiPackage::CreateObject(const std::string& packageName,
                                                     const std::string& componentName) {
    auto package = GetByName(packageName);
    if (!package)
        throw std::runtime_error("no UI package named " + packageName);
    return package->CreateObject(componentName);
}

const std::string& UiPackage::branch() {
    return CurrentUiState().branch;
}

void UiPackage::SetBranch(std::string branch) {
    // Affects only lookups made from now on; components already built keep the form they have.
    CurrentUiState().branch = std::move(branch);
}

const UiComponentDescription* UiPackage::FindComponent(const std::string& componentName) const {
    // The current branch comes first, and a component it does not define falls back to the common
    // set. A branch therefore needs to hold only the components that differ.
    if (auto branch = description_.branches.find(UiPackage::branch());
        branch != description_.branches.end())
        if (auto it = branch->second.find(componentName); it != branch->second.end())
            return &it->second;
    auto it = description_.components.find(componentName);
    return it == description_.components.end() ? nullptr : &it->second;
}

bool UiPackage::HasComponent(const std::string& componentName) const {
    return FindComponent(componentName) != nullptr;
}

std::shared_ptr<UiComponent> UiPackage::CreateObject(const std::string& componentName) const {
    const auto* description = FindComponent(componentName);
    if (!description)
        throw std::runtime_error("UI package " + name() + " has no component " + componentName);
    // Starts with the requested component itself, so a "Main" that refers to "Main" is caught at
    // the first reference.
    std::vector<std::string> building{componentName};
    return Build(componentName, *description, building);
}

std::shared_ptr<UiComponent> UiPackage::Build(const std::string& name,
                                              const UiComponentDescription& description,
                                              std::vector<std::string>& building) const {
    auto component = std::make_shared<UiComponent>(name);
    component->width = description.width;
    component->height = description.height;
    // The parameter hides the member function name(), hence this->name() for the package's name in
    // warnings.
    component->look = ResolveLook(description.look, this->name());
    // Controllers are created before the children, because the bindings below look them up by name
    // in this component.
    for (const auto& controller : description.controllers)
        component->AddController(
            std::make_shared<UiController>(controller.name, controller.pages, controller.selected));
    for (const auto& childDescription : description.children) {
        auto child = BuildChild(childDescription, building);
        child->set_name(childDescription.name);
        child->set_visible(childDescription.visible);
        child->x = childDescription.x;
        child->y = childDescription.y;
        // A size of zero or less means none was given, and the child keeps what BuildChild
        // produced. A nested component 200 wide stays 200 with width 0 here and becomes 120 with
        // width 120; its contents are not rescaled, since scaleX is untouched.
        if (childDescription.width > 0)
            child->width = childDescription.width;
        if (childDescription.height > 0)
            child->height = childDescription.height;
        // A nested component keeps its own look unless the child gives one.
        if (childDescription.hasLook || childDescription.kind != UiChildKind::Component)
            child->look = ResolveLook(childDescription.look, this->name());
        // Controllers are looked up only in the component being built, not in outer ones. An
        // unknown name gives a null controller, and such a binding does not restrict the child.
        for (const auto& binding : childDescription.pages)
            child->BindToPages(component->GetController(binding.controller), binding.pages);
        component->AddChild(child);
        // A loader starts loading once it sits in its place.
        if (auto loader = std::dynamic_pointer_cast<UiLoader>(child))
            loader->set_url(childDescription.url);
    }
    return component;
}

std::shared_ptr<UiObject> UiPackage::BuildChild(const UiChildDescription& child,
                                                std::vector<std::string>& building) const {
    // Every kind except Component returns from inside the switch, so the code after it deals with
    // nested components alone.
    switch (child.kind) {
        case UiChildKind::Text: {
            auto text = std::make_shared<UiText>();
            text->set_text(child.text);
            text->set_captionOf(child.captionOf);
            return text;
        }
        case UiChildKind::Button: {
            auto button = std::make_shared<UiButton>();
            button->set_title(child.text);
            button->set_confirm(child.confirm);
            return button;
        }
        case UiChildKind::ProgressBar: {
            auto bar = std::make_shared<UiProgressBar>();
            bar->set_max(child.max);
            bar->set_value(child.value);
            return bar;
        }
        case UiChildKind::Loader:
            return UiLoaderFactory::Create();
        case UiChildKind::Image:
            return std::make_shared<UiImage>();
        case UiChildKind::Component:
            break;
    }
    // Inline content is not looked up by name, so nothing is added to building. The list is still
    // passed on, so references inside the inline part are checked too.
    if (child.inlineComponent)
        return Build(child.name, *child.inlineComponent, building);
    const auto* referenced = FindComponent(child.component);
    if (!referenced)
        throw std::runtime_error("UI package " + name() + ": " + child.name +
                                 " names the unknown component " + child.component);
    // The list holds the path from the root to this point, not everything built so far. "Main" may
    // hold "Row" twice, because the first "Row" is popped before the second is reached. "Main"
    // holding "Row" holding "Main" is refused, as "Main" is still on the list.
    if (std::find(building.begin(), building.end(), child.component) != building.end())
        throw std::runtime_error("UI package " + name() + ": component " + child.component +
                                 " contains itself");
    // Needs no cleanup when Build throws: the list is a local of CreateObject and goes away with
    // the failed build.
    building.push_back(child.component);
    // The nested component takes the child's name rather than the name it is defined under, so two
    // uses of one component can be told apart by GetChild.
    auto nested = Build(child.name, *referenced, building);
    building.pop_back();
    return nested;
}

}  // namespace velmor
