/*
 * Turns the JSON text of a UI package into plain description structs. ParseUiPackage parses the
 * text and hands the root to a DescriptionReader, which walks down through components, controllers
 * and children, recursing where a child describes its own component. A path such as
 * "components.Main.children[2]" grows on the way down and goes into the error text. The first
 * fault throws, so no partial description gets out. Fields that the reader does not ask for are
 * ignored.
 */
#include "platform/ui/ui_package_description.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace velmor {

namespace {

using Json = nlohmann::json;

// Reads one description, carrying the place in the file for error messages.
class DescriptionReader {
  public:
    explicit DescriptionReader(std::string source) : source_(std::move(source)) {}

    // A name and at least one component are required, while "branches" may be absent. Branch
    // components follow the same rules as the main ones; a branch may be empty or hold a component
    // that the main set lacks, as neither is checked here.
    UiPackageDescription ReadPackage(const Json& root) {
        Expect(root.is_object(), "", "the description is not a JSON object");
        UiPackageDescription package;
        package.name = RequiredString(root, "name", "");
        Expect(!package.name.empty(), "name", "the package name is empty");
        package.components = ReadComponents(Field(root, "components", ""), "components");
        Expect(!package.components.empty(), "components", "the package has no components");
        // The presence test must come first: operator[] on a const object cannot insert, and using
        // it with an absent key is undefined.
        if (root.contains("branches")) {
            const Json& branches = root["branches"];
            Expect(branches.is_object(), "branches", "expected an object of branches");
            for (const auto& [branch, components] : branches.items())
                package.branches[branch] = ReadComponents(components, "branches." + branch);
        }
        return package;
    }

  private:
    // Joins the source, the place if there is one, and the reason, for example: UI package shop:
    // components.Main: "size" must be [width, height]. Being noreturn, it can end a
    // value-returning reader without a return statement.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error("UI package " + source_ + ": " +
                                 (where.empty() ? "" : where + ": ") + what);
    }
    // The caller builds the message even when the condition holds, so its text must be valid to
    // build in both cases.
    void Expect(bool condition, const std::string& where, const std::string& what) const {
        if (!condition)
            Fail(where, what);
    }
    // The reference points into the parsed document and is good only while that document lives.
    const Json& Field(const Json& object, const char* key, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end())
            Fail(where, std::string("missing \"") + key + "\"");
        return *it;
    }
    std::string RequiredString(const Json& object, const char* key,
                               const std::string& where) const {
        const Json& value = Field(object, key, where);
        Expect(value.is_string(), where, std::string("\"") + key + "\" must be a string");
        return value.get<std::string>();
    }
    // The fallback is for an absent key only. A key that is present but null, or holds a value
    // that does not convert, fails, and the library's exception is replaced by one that names the
    // place.
    template <class T>
    T Optional(const Json& object, const char* key, T fallback, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end())
            return fallback;
        try {
            return it->get<T>();
        } catch (const Json::exception&) {
            Fail(where, std::string("\"") + key + "\" has the wrong type");
        }
    }

    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> ReadColor(const Json& object, const char* key, const std::string& where,
                                   bool& found) const {
        auto it = object.find(key);
        if (it == object.end())
            return std::nullopt;
        // Set before the value is checked and never cleared, so one flag passed through several
        // readers ends up true if at least one field was present.
        found = true;
        // A value that is not a string becomes empty text, which the length test rejects with the
        // same message as a malformed colour.
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        // The search starts after the '#'. All digits are checked up front because stoi would
        // accept a leading space or sign and stop quietly at the first bad character.
        const bool hex = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        Expect(text.size() >= 7 && text[0] == '#' && (text.size() == 7 || text.size() == 9) && hex,
               where, std::string("\"") + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Maps the two hex digits at a position to 0..1. "#FF8000" gives 255/255 = 1, 128/255 =
        // about 0.502 and 0; with seven characters there is no alpha pair, so alpha is 1.
        auto channel = [&](size_t at) {
            return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return Color(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f);
    }

    // The position of the matching name is cast to UiAlign, so the names must be passed in the
    // order of the enum's values: "center" is at index 1 and gives value 1. Matching is
    // case-sensitive, and an absent key gives Start without touching the flag.
    UiAlign ReadAlign(const Json& object, const char* key, std::array<const char*, 3> names,
                      const std::string& where, bool& found) const {
        auto it = object.find(key);
        if (it == object.end())
            return UiAlign::Start;
        found = true;
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        for (size_t i = 0; i < names.size(); ++i)
            if (text == names[i])
                return static_cast<UiAlign>(i);
        Fail(where, std::string("\"") + key + "\" must be \"" + names[0] + "\", \"" + names[1] +
                        "\" or \"" + names[2] + "\"");
    }

    // Takes the path only and leaves the picture pointer null; whether the path leads to a picture
    // is not checked here.
    UiPicture ReadPicture(const Json& object, const char* key, const std::string& where,
                          bool& found) const {
        if (!object.contains(key))
            return {};
        found = true;
        return {RequiredString(object, key, where), nullptr};
    }

    // The fields of docs/ui-packages.md that say how an object is drawn.
    UiLook ReadLook(const Json& object, const std::string& where, bool& found) const {
        UiLook look;
        look.color = ReadColor(object, "color", where, found);
        look.textColor = ReadColor(object, "textColor", where, found);
        look.pressedColor = ReadColor(object, "pressedColor", where, found);
        look.backgroundColor = ReadColor(object, "backgroundColor", where, found);
        look.image = ReadPicture(object, "image", where, found);
        look.pressedImage = ReadPicture(object, "pressedImage", where, found);
        look.fillImage = ReadPicture(object, "fillImage", where, found);
        // Testing for the key first lets an explicit 0 be rejected while an absent size keeps the
        // default of UiLook.
        if (object.contains("fontSize")) {
            found = true;
            look.fontSize = Optional<float>(object, "fontSize", 0, where);
            Expect(look.fontSize > 0, where, "\"fontSize\" must be positive");
        }
        look.align = ReadAlign(object, "align", {"left", "center", "right"}, where, found);
        look.verticalAlign =
            ReadAlign(object, "verticalAlign", {"top", "middle", "bottom"}, where, found);
        return look;
    }

    std::map<std::string, UiComponentDescription> ReadComponents(const Json& components,
                                                                 const std::string& where) {
        Expect(components.is_object(), where, "expected an object of components by name");
        std::map<std::string, UiComponentDescription> result;
        for (const auto& [name, component] : components.items())
            result[name] = ReadComponent(component, where + "." + name);
        return result;
    }

    // Also called by ReadChild with the child's own object, so a nested component can hold further
    // ones to whatever depth the JSON nests.
    UiComponentDescription ReadComponent(const Json& component, const std::string& where) {
        Expect(component.is_object(), where, "a component must be an object");
        UiComponentDescription result;
        // ReadLook needs a flag, but only children record it; a component's look is stored either
        // way.
        bool lookFound = false;
        result.look = ReadLook(component, where, lookFound);
        // Without "size" both dimensions stay 0. Any array length other than two fails, so the
        // indexing below stays in range.
        if (component.contains("size")) {
            auto size = Optional<std::vector<float>>(component, "size", {}, where);
            Expect(size.size() == 2, where, "\"size\" must be [width, height]");
            result.width = size[0];
            result.height = size[1];
        }
        if (component.contains("controllers")) {
            const Json& controllers = component["controllers"];
            Expect(controllers.is_array(), where, "\"controllers\" must be an array");
            for (size_t i = 0; i < controllers.size(); ++i)
                result.controllers.push_back(ReadController(
                    controllers[i], where + ".controllers[" + std::to_string(i) + "]"));
        }
        // Must come after the controllers: ReadChild resolves page names against
        // result.controllers, which has to be complete by now.
        if (component.contains("children")) {
            const Json& children = component["children"];
            Expect(children.is_array(), where, "\"children\" must be an array");
            for (size_t i = 0; i < children.size(); ++i)
                result.children.push_back(
                    ReadChild(children[i], result.controllers,
                              where + ".children[" + std::to_string(i) + "]"));
        }
        return result;
    }

    // A page given as a string is a name with an empty caption; in the object form both fields are
    // optional. File order is kept, because bindings and the selected page refer to pages by
    // position.
    UiControllerDescription ReadController(const Json& controller, const std::string& where) {
        Expect(controller.is_object(), where, "a controller must be an object");
        UiControllerDescription result;
        result.name = RequiredString(controller, "name", where);
        const Json& pages = Field(controller, "pages", where);
        Expect(pages.is_array() && !pages.empty(), where, "\"pages\" must be a non-empty array");
        for (const Json& page : pages) {
            if (page.is_string()) {
                result.pages.push_back({page.get<std::string>(), ""});
                continue;
            }
            Expect(page.is_object(), where,
                   "a page is a name or an object with \"name\" and \"caption\"");
            result.pages.push_back({Optional<std::string>(page, "name", "", where),
                                    Optional<std::string>(page, "caption", "", where)});
        }
        // Read after the pages, since PageIndex checks against them. Without it the first page, 0,
        // is selected.
        if (controller.contains("selected"))
            result.selected = PageIndex(result, controller["selected"], where);
        return result;
    }

    // Accepts a zero-based index or a page name. With pages "idle" and "busy", both 1 and "busy"
    // give 1, while 2 fails. If two pages share a name, the first one is taken.
    int PageIndex(const UiControllerDescription& controller, const Json& page,
                  const std::string& where) {
        int count = static_cast<int>(controller.pages.size());
        if (page.is_number_integer()) {
            int index = page.get<int>();
            Expect(index >= 0 && index < count, where,
                   "controller " + controller.name + " has no page " + std::to_string(index));
            return index;
        }
        Expect(page.is_string(), where, "a page is given by its index or its name");
        std::string name = page.get<std::string>();
        for (int i = 0; i < count; ++i)
            if (controller.pages[i].name == name)
                return i;
        Fail(where, "controller " + controller.name + " has no page " + name);
    }

    // Name and kind are required; the other fields fall back to defaults. The controllers are
    // those of the component that contains the child.
    UiChildDescription ReadChild(const Json& child,
                                 const std::vector<UiControllerDescription>& controllers,
                                 const std::string& where) {
        Expect(child.is_object(), where, "a child must be an object");
        UiChildDescription result;
        result.name = RequiredString(child, "name", where);
        result.kind = ReadKind(RequiredString(child, "kind", where), where);
        result.visible = Optional<bool>(child, "visible", true, where);
        result.x = Optional<float>(child, "x", 0, where);
        result.y = Optional<float>(child, "y", 0, where);
        result.width = Optional<float>(child, "width", 0, where);
        result.height = Optional<float>(child, "height", 0, where);
        result.look = ReadLook(child, where, result.hasLook);
        // Only the fields of the child's own kind are read: a "title" on a text is ignored, and
        // members of other kinds keep their defaults.
        switch (result.kind) {
            case UiChildKind::Text:
                result.text = Optional<std::string>(child, "text", "", where);
                result.captionOf = Optional<std::string>(child, "captionOf", "", where);
                break;
            case UiChildKind::Button:
                result.text = Optional<std::string>(child, "title", "", where);
                result.confirm = Optional<bool>(child, "confirm", false, where);
                break;
            case UiChildKind::ProgressBar:
                result.value = Optional<double>(child, "value", 0, where);
                result.max = Optional<double>(child, "max", 100, where);
                break;
            case UiChildKind::Loader:
                result.url = Optional<std::string>(child, "url", "", where);
                break;
            case UiChildKind::Image:
                break;
            // A component given by name is not looked up here, so an unknown name passes parsing.
            // Otherwise the child's object is read a second time as a component: its "size",
            // "controllers" and "children" describe the nested one, and its look fields land in
            // both result.look and the inline description.
            case UiChildKind::Component:
                if (child.contains("component"))
                    result.component = RequiredString(child, "component", where);
                else
                    result.inlineComponent =
                        std::make_shared<UiComponentDescription>(ReadComponent(child, where));
                break;
        }
        // Page names are resolved in the containing component, not among the controllers that an
        // inline component declares for itself.
        if (child.contains("pages"))
            result.pages = ReadBindings(child["pages"], controllers, where);
        return result;
    }

    // Matching is exact and case-sensitive. A new kind needs a name here and a case in the switch
    // of ReadChild.
    UiChildKind ReadKind(const std::string& kind, const std::string& where) const {
        if (kind == "text")
            return UiChildKind::Text;
        if (kind == "button")
            return UiChildKind::Button;
        if (kind == "progress")
            return UiChildKind::ProgressBar;
        if (kind == "loader")
            return UiChildKind::Loader;
        if (kind == "image")
            return UiChildKind::Image;
        if (kind == "component")
            return UiChildKind::Component;
        Fail(where, "unknown kind \"" + kind + "\"");
    }

    // Stores pages as indexes, so the result no longer depends on page names. For a controller
    // "state" with pages "idle" and "busy", {"state": ["busy", 0]} becomes state with {1, 0}. List
    // order and repeats are kept, and an empty list is accepted.
    std::vector<UiPageBindingDescription> ReadBindings(
        const Json& bindings, const std::vector<UiControllerDescription>& controllers,
        const std::string& where) {
        Expect(bindings.is_object(), where,
               "\"pages\" must map controller names to lists of pages");
        std::vector<UiPageBindingDescription> result;
        for (const auto& entry : bindings.items()) {
            const std::string& name = entry.key();
            const Json& pages = entry.value();
            // Takes the first controller of that name if several share it.
            auto controller = std::find_if(controllers.begin(), controllers.end(),
                                           [&](const auto& c) { return c.name == name; });
            Expect(controller != controllers.end(), where,
                   "no controller " + name + " in this component");
            Expect(pages.is_array(), where, "the pages of " + name + " must be an array");
            UiPageBindingDescription binding{name, {}};
            for (const Json& page : pages)
                binding.pages.push_back(PageIndex(*controller, page, where));
            result.push_back(std::move(binding));
        }
        return result;
    }

    std::string source_;
};

}  // namespace

// Syntax errors and description errors both leave as std::runtime_error with the same prefix. The
// source only labels messages; nothing is opened. The result holds copies, so it outlives the JSON
// document.
UiPackageDescription ParseUiPackage(const std::string& text, const std::string& source) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {  // a syntax error, or a number too large to hold
        throw std::runtime_error("UI package " + source + ": not valid JSON: " + e.what());
    }
    return DescriptionReader(source).ReadPackage(root);
}

}  // namespace velmor
