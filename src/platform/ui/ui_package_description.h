#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_controller.h"
#include "platform/ui/ui_look.h"

namespace velmor {

// The parsed form of a package description file (docs/ui-packages.md).

enum class UiChildKind { Text, Button, ProgressBar, Loader, Image, Component };

struct UiComponentDescription;

struct UiPageBindingDescription {
    std::string controller;
    std::vector<int> pages;
};

struct UiChildDescription {
    std::string name;
    UiChildKind kind = UiChildKind::Text;
    bool visible = true;
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<UiPageBindingDescription> pages;
    std::string text;  // a text's text, a button's title
    std::string captionOf;
    bool confirm = false;
    double value = 0, max = 100;
    std::string url;
    // A nested component names a component of the package or describes its own.
    std::string component;
    std::shared_ptr<UiComponentDescription> inlineComponent;
    // Pictures are named by path; building the object loads them.
    UiLook look;
    bool hasLook = false;  // the child gives look fields of its own
};

struct UiControllerDescription {
    std::string name;
    std::vector<UiPage> pages;
    int selected = 0;
};

struct UiComponentDescription {
    float width = 0, height = 0;
    UiLook look;
    std::vector<UiControllerDescription> controllers;
    std::vector<UiChildDescription> children;
};

struct UiPackageDescription {
    std::string name;
    std::map<std::string, UiComponentDescription> components;
    // Branch name -> components that replace those of the same name.
    std::map<std::string, std::map<std::string, UiComponentDescription>> branches;
};

// Parses a description; throws std::runtime_error naming the source and what is wrong.
UiPackageDescription ParseUiPackage(const std::string& text, const std::string& source);

}  // namespace velmor
