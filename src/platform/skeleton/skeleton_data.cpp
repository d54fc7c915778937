/*
 * Parses a JSON skeleton description into a SkeletonData that refers to bones and slots by index
 * and to images by shared texture. Load reads the file and passes its text to FromText, which runs
 * a Reader over it. The Reader takes images, bones, slots and animations in that order, because
 * slots look up images and bones, and animations look up bones, slots and attachments. Node
 * objects check types, fill in defaults and know their place in the document, so a bad value ends
 * the read with an error that says where it is.
 */
#include "platform/skeleton/skeleton_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "platform/base/path_inside.h"
#include "platform/base/read_whole_file.h"

namespace velmor {

namespace {

using Json = nlohmann::json;

// One JSON object of the description and where it is, for errors:
// "hero.json: bones[1]: unknown parent \"arm\"".
class Node {
  public:
    // Keeps references to the JSON value and to `where`, so both must outlive the node; `at` is
    // kept by value because callers build it on the fly.
    Node(const Json& json, const std::string& where, std::string at)
        : json_(json), where_(where), at_(std::move(at)) {
        if (!json_.is_object())
            Fail("expected an object");
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw SkeletonFormatError(where_ + ": " + (at_.empty() ? "" : at_ + ": ") + why);
    }

    // Null means the key is absent. A key written as JSON null is found, so "x": null fails the
    // type check in Number instead of taking the default.
    const Json* Find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }

    float Number(const char* key, float otherwise) const {
        const Json* value = Find(key);
        if (!value)
            return otherwise;
        if (!value->is_number())
            Fail(std::string("\"") + key + "\" must be a number");
        return value->get<float>();
    }

    // Without `otherwise` the key is required. With it, only a missing key takes the fallback; a
    // value of another type still fails.
    std::string Text(const char* key, const std::string* otherwise = nullptr) const {
        const Json* value = Find(key);
        if (!value && otherwise)
            return *otherwise;
        if (!value || !value->is_string())
            Fail(std::string("\"") + key + "\" must be a text");
        return value->get<std::string>();
    }

    // An empty result means the key is absent, which callers can rely on because they ask for 2 or
    // 4 numbers, never 0.
    std::vector<float> Numbers(const char* key, size_t count) const {
        const Json* value = Find(key);
        if (!value)
            return {};
        if (!value->is_array() || value->size() != count ||
            !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_number(); }))
            Fail(std::string("\"") + key + "\" must be a list of " + std::to_string(count) +
                 " numbers");
        return value->get<std::vector<float>>();
    }

    // The object or list under `key`, or an empty one.
    const Json& Member(const char* key, Json::value_t kind) const {
        // Member returns a reference, so the empty defaults are static: a local one would be gone
        // before the caller iterated over it.
        static const Json emptyObject = Json::object(), emptyList = Json::array();
        const Json* value = Find(key);
        if (!value)
            return kind == Json::value_t::array ? emptyList : emptyObject;
        if (value->type() != kind)
            Fail(std::string("\"") + key + "\" must be " +
                 (kind == Json::value_t::array ? "a list" : "an object"));
        return *value;
    }

    // Joins places with dots, so nested calls build paths such as
    // "animations.walk.bones.arm.rotate[2]".
    Node Child(const Json& json, const std::string& at) const {
        return Node(json, where_, at_.empty() ? at : at_ + "." + at);
    }

  private:
    const Json& json_;
    const std::string& where_;
    std::string at_;
};

// Serves both a bone's setup pose and an attachment's offset. Absent scales read as 1, not 0, so
// {"x": 5} gives 5, 0, 0, 1, 1.
BonePose ReadPose(const Node& node) {
    return {node.Number("x", 0), node.Number("y", 0), node.Number("rotation", 0),
            node.Number("scaleX", 1), node.Number("scaleY", 1)};
}

class Reader {
  public:
    Reader(const std::string& where, const std::string& folder) : where_(where), folder_(folder) {}

    std::shared_ptr<SkeletonData> Read(const std::string& text) {
        Json json;
        try {
            json = Json::parse(text);
        } catch (const Json::parse_error& e) {
            throw SkeletonFormatError(where_ + ": not JSON: " + e.what());
        }
        Node root(json, where_, "");
        const std::string none;
        data_->name = root.Text("name", &none);
        data_->pixelsPerUnit = root.Number("pixelsPerUnit", 100);
        if (data_->pixelsPerUnit <= 0)
            root.Fail("\"pixelsPerUnit\" must be above 0");
        ReadImages(root);
        ReadBones(root);
        ReadSlots(root);
        // nlohmann's default object sorts its keys, so animations are stored by name, not in the
        // order of the text.
        for (const auto& [name, animation] :
             root.Member("animations", Json::value_t::object).items())
            data_->animations.push_back(
                ReadAnimation(root.Child(animation, "animations." + name), name));
        return data_;
    }

  private:
    // Each listed image is loaded up front, used or not, so an exception from one fails the whole
    // read even if no attachment names it.
    void ReadImages(const Node& root) {
        for (const auto& [name, file] : root.Member("images", Json::value_t::object).items()) {
            if (!file.is_string())
                root.Fail("images." + name + " must be a file name");
            try {
                const auto path = PathInside(folder_, file.get<std::string>(), "skeleton image");
                images_[name] = Texture::Decode(ReadWholeFileBytes(path), path.string());
            } catch (const std::exception& e) {
                root.Fail(std::string("images.") + name + ": " + e.what());
            }
        }
    }

    void ReadBones(const Node& root) {
        const Json& bones = root.Member("bones", Json::value_t::array);
        for (size_t i = 0; i < bones.size(); ++i) {
            Node bone = root.Child(bones[i], "bones[" + std::to_string(i) + "]");
            BoneData data{bone.Text("name"), -1, ReadPose(bone)};
            // FindBone returns the first match, so a second bone of the same name could never be
            // found by name.
            if (data_->FindBone(data.name) >= 0)
                bone.Fail("a second bone \"" + data.name + "\"");
            if (bone.Find("parent")) {
                const std::string parent = bone.Text("parent");
                // The bone itself is not stored yet, so the lookup sees only earlier bones. That
                // keeps a parent's index below its child's and rules out cycles: root, arm in root
                // and hand in arm get parents -1, 0 and 1.
                data.parent = data_->FindBone(parent);
                if (data.parent < 0)
                    bone.Fail("unknown parent \"" + parent + "\" (parents come first)");
            }
            data_->bones.push_back(std::move(data));
        }
        if (data_->bones.empty())
            root.Fail("a skeleton needs a bone");
    }

    void ReadSlots(const Node& root) {
        const Json& slots = root.Member("slots", Json::value_t::array);
        for (size_t i = 0; i < slots.size(); ++i) {
            Node slot = root.Child(slots[i], "slots[" + std::to_string(i) + "]");
            SlotData data;
            data.name = slot.Text("name");
            if (data_->FindSlot(data.name) >= 0)
                slot.Fail("a second slot \"" + data.name + "\"");
            data.bone = Bone(slot, slot.Text("bone"));
            const std::string none;
            data.attachment = slot.Text("attachment", &none);
            if (auto c = slot.Numbers("color", 4); !c.empty())
                data.color = {c[0], c[1], c[2], c[3]};
            for (const auto& [name, attachment] :
                 slot.Member("attachments", Json::value_t::object).items())
                data.attachments[name] =
                    ReadAttachment(slot.Child(attachment, "attachments." + name));
            // Checked only after the attachments are read, since the name must be one of this
            // slot's own. An empty name means the slot starts with nothing shown.
            if (!data.attachment.empty() && !data.attachments.count(data.attachment))
                slot.Fail("unknown attachment \"" + data.attachment + "\"");
            data_->slots.push_back(std::move(data));
        }
    }

    AttachmentData ReadAttachment(const Node& node) {
        AttachmentData data;
        data.offset = ReadPose(node);
        auto rect = node.Numbers("rect", 4);
        if (rect.empty())
            node.Fail("\"rect\" must be a list of 4 numbers");
        data.rect = {rect[0], rect[1], rect[2], rect[3]};
        if (data.rect.width <= 0 || data.rect.height <= 0)
            node.Fail("\"rect\" needs a width and a height above 0");
        if (auto pivot = node.Numbers("pivot", 2); !pivot.empty())
            data.pivot = {pivot[0], pivot[1]};
        if (node.Find("image")) {
            const std::string image = node.Text("image");
            auto it = images_.find(image);
            if (it == images_.end())
                node.Fail("unknown image \"" + image + "\"");
            data.texture = it->second;
        } else {
            // Without an image, the texture is made to reach from 0, 0 to the rect's far corner. A
            // rect of 10, 20, 30, 40 gives 40 by 60 pixels, or 9600 bytes of 255, four to a pixel.
            const int w = static_cast<int>(data.rect.x + data.rect.width);
            const int h = static_cast<int>(data.rect.y + data.rect.height);
            data.texture = std::make_shared<Texture>(
                w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255), "plain");
        }
        return data;
    }

    // `kind` is both the JSON key and the choice of defaults. With `vector` false the key's
    // "angle" goes into x and y stays 0.
    std::vector<TimelineKey> ReadKeys(const Node& node, const char* kind, bool vector) const {
        std::vector<TimelineKey> keys;
        const Json& list = node.Member(kind, Json::value_t::array);
        for (size_t i = 0; i < list.size(); ++i) {
            Node key = node.Child(list[i], std::string(kind) + "[" + std::to_string(i) + "]");
            TimelineKey data;
            data.time = key.Number("time", 0);
            // A left-out axis must change nothing: 1 for a scale factor, 0 for a translation. So
            // {"x": 2} under "scale" gives 2, 1.
            const float rest = std::string(kind) == "scale" ? 1 : 0;
            data.x = vector ? key.Number("x", rest) : key.Number("angle", 0);
            data.y = vector ? key.Number("y", rest) : 0;
            const std::string linear = "linear";
            const std::string curve = key.Text("curve", &linear);
            if (curve != "linear" && curve != "stepped")
                key.Fail("\"curve\" must be \"linear\" or \"stepped\"");
            data.stepped = curve == "stepped";
            // Only a step back is refused; two keys may share a time, so 0, 1, 1 passes and 0, 1,
            // 0.5 fails.
            if (!keys.empty() && data.time < keys.back().time)
                key.Fail("keys must come in time order");
            keys.push_back(data);
        }
        return keys;
    }

    SkeletonAnimationData ReadAnimation(const Node& node, const std::string& name) {
        SkeletonAnimationData data;
        data.name = name;
        // The latest time among bone keys, attachment keys and events; it becomes the default
        // duration and the least one allowed.
        float last = 0;
        for (const auto& [bone, timelines] : node.Member("bones", Json::value_t::object).items()) {
            Node timeline = node.Child(timelines, "bones." + bone);
            BoneTimeline bt{Bone(timeline, bone), ReadKeys(timeline, "rotate", false),
                            ReadKeys(timeline, "translate", true),
                            ReadKeys(timeline, "scale", true)};
            for (const auto* keys : {&bt.rotate, &bt.translate, &bt.scale})
                if (!keys->empty())
                    last = std::max(last, keys->back().time);
            data.bones.push_back(std::move(bt));
        }
        for (const auto& [slot, timelines] : node.Member("slots", Json::value_t::object).items()) {
            Node timeline = node.Child(timelines, "slots." + slot);
            SlotTimeline st;
            st.slot = data_->FindSlot(slot);
            if (st.slot < 0)
                timeline.Fail("unknown slot");
            const Json& keys = timeline.Member("attachment", Json::value_t::array);
            for (size_t i = 0; i < keys.size(); ++i) {
                Node key = timeline.Child(keys[i], "attachment[" + std::to_string(i) + "]");
                const std::string none;
                AttachmentKey ak{key.Number("time", 0), key.Text("name", &none)};
                // The slot index was checked above, so it is in range here. The name must belong
                // to this very slot; an empty one shows nothing and skips the check.
                if (!ak.name.empty() && !data_->slots[st.slot].attachments.count(ak.name))
                    key.Fail("unknown attachment \"" + ak.name + "\"");
                last = std::max(last, ak.time);
                st.attachment.push_back(std::move(ak));
            }
            data.slots.push_back(std::move(st));
        }
        const Json& events = node.Member("events", Json::value_t::array);
        for (size_t i = 0; i < events.size(); ++i) {
            Node event = node.Child(events[i], "events[" + std::to_string(i) + "]");
            const std::string none;
            SkeletonEvent e{event.Number("time", 0), event.Text("name"),
                            static_cast<int>(event.Number("int", 0)), event.Number("float", 0),
                            event.Text("string", &none)};
            last = std::max(last, e.time);
            data.events.push_back(std::move(e));
        }
        // Events may be listed in any order. The stable sort keeps those of equal time as written:
        // times 0.5, 0.2, 0.2 become the second, the third and then the first.
        std::stable_sort(
            data.events.begin(), data.events.end(),
            [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        // With a last key at 1.2, no "duration" gives 1.2, a value of 2 leaves 0.8 seconds after
        // it, and 1 is refused. No keys or events at all give 0.
        data.duration = node.Number("duration", last);
        if (data.duration < last)
            node.Fail("\"duration\" ends before the last key");
        return data;
    }

    // Turns FindBone's -1 into an error placed at the caller's node, so slots and bone timelines
    // hold only valid indexes.
    int Bone(const Node& node, const std::string& name) const {
        int bone = data_->FindBone(name);
        if (bone < 0)
            node.Fail("unknown bone \"" + name + "\"");
        return bone;
    }

    const std::string& where_;
    const std::string& folder_;
    std::shared_ptr<SkeletonData> data_ = std::make_shared<SkeletonData>();
    // Lives only as long as the Reader. Attachments naming the same image share one texture and
    // hold their own pointer to it, so it outlasts this map.
    std::map<std::string, std::shared_ptr<Texture>> images_;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromText(const std::string& text,
                                                     const std::string& where,
                                                     const std::string& folder) {
    return Reader(where, folder).Read(text);
}

// The path itself names the description in errors, and its parent is the image folder:
// "art/hero.json" reads images relative to "art". An exception from ReadWholeFile passes through
// unchanged.
std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
    return FromText(ReadWholeFile(path), path, std::filesystem::path(path).parent_path().string());
}

int SkeletonData::FindBone(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot)
            return static_cast<int>(i);
    return -1;
}

// The result points into `animations`, so it is valid only while the skeleton lives and that
// vector is not changed; a caller that keeps it must also keep the skeleton.
const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
    for (const auto& a : animations)
        if (a.name == animation)
            return &a;
    return nullptr;
}

}  // namespace velmor
