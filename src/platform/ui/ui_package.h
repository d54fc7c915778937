#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_component.h"
#include "platform/ui/ui_package_description.h"

namespace velmor {

// A UI package: a description file "<resources>/<path>.ui.json" naming
// components that the toolkit builds on demand. Added packages belong to the
// current engine.
class UiPackage {
  public:
    // Adds the package at the resource path (without ".ui.json"); a package
    // already added is returned as it is. Throws when the file is missing or
    // not a valid description.
    static std::shared_ptr<UiPackage> AddPackage(const std::string& resourcePath);
    // Removes the package with this resource path or name; UI already built stays.
    static void RemovePackage(const std::string& pathOrName);
    static void RemoveAllPackages();
    static std::shared_ptr<UiPackage> GetByName(const std::string& name);
    static std::vector<std::shared_ptr<UiPackage>> packages();

    // Builds a component of an added package; throws when either is unknown.
    static std::shared_ptr<UiComponent> CreateObject(const std::string& packageName,
                                                     const std::string& componentName);

    // The branch whose components replace the main ones where a package has them.
    static const std::string& branch();
    static void SetBranch(std::string branch);

    UiPackage(std::string resourcePath, UiPackageDescription description);

    const std::string& name() const { return description_.name; }
    const std::string& resourcePath() const { return resourcePath_; }
    bool HasComponent(const std::string& componentName) const;
    std::shared_ptr<UiComponent> CreateObject(const std::string& componentName) const;

  private:
    const UiComponentDescription* FindComponent(const std::string& componentName) const;
    std::shared_ptr<UiComponent> Build(const std::string& name,
                                       const UiComponentDescription& description,
                                       std::vector<std::string>& building) const;
    std::shared_ptr<UiObject> BuildChild(const UiChildDescription& child,
                                         std::vector<std::string>& building) const;

    std::string resourcePath_;
    UiPackageDescription description_;
};

}  // namespace velmor
