#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/read_whole_file.h"
#include "platform/engine/json_record.h"
#include "platform/engine/object.h"

namespace velmor {

// An asset that is only data: a record whose stored fields are listed in its kFields,
// loaded from the JSON text of the content. Once its fields are read it is enabled
// (OnEnable), so it can complete what the stored form left out.
class DataAsset : public Object {
  public:
    const std::string& name() const { return name_; }

    // Reads the text as an asset of type T; errors name the asset.
    template <class T>
    static std::shared_ptr<T> FromText(const std::string& text, const std::string& name) {
        return Read<T>(text, name, name);
    }

    // Reads the content file; the asset is named after the file without its extension.
    template <class T>
    static std::shared_ptr<T> Load(const std::filesystem::path& file) {
        return Read<T>(ReadWholeFile(file), file.stem().string(), file.string());
    }

  protected:
    virtual void OnEnable() {}

  private:
    template <class T>
    static std::shared_ptr<T> Read(const std::string& text, const std::string& name,
                                   const std::string& where) {
        auto asset = std::make_shared<T>();
        RecordFromJson(ParseJsonText(text, where), *asset, where);
        asset->name_ = name;
        static_cast<DataAsset&>(*asset).OnEnable();
        return asset;
    }

    std::string name_;
};

}  // namespace velmor
