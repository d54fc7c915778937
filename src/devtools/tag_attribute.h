#pragma once

#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace velmor {

// The display label of a record field, its caption in the record windows.
struct TagAttribute {
    const char* Name = nullptr;
};

// A labelled field of a record. It has the name and member of a JSON field, so a
// record's list of them is also part of its kFields.
template <class Record, class Value>
struct TaggedField {
    const char* name;
    Value Record::*member;
    TagAttribute tag;
};

template <class Record, class Value>
constexpr TaggedField<Record, Value> Tagged(const char* name, const char* label,
                                            Value Record::*member) {
    return {name, member, TagAttribute{label}};
}

// One editable field of one record object, as a record window shows and edits it.
class EditableField {
  public:
    EditableField(const char* name, TagAttribute tag, int& value)
        : name_(name), tag_(tag), value_(&value) {}
    EditableField(const char* name, TagAttribute tag, std::string& value)
        : name_(name), tag_(tag), value_(&value) {}

    const char* name() const { return name_; }
    // The display label, or the field's name when it has none.
    const char* label() const { return tag_.Name ? tag_.Name : name_; }

    // An int field as decimal text, a string field as it is.
    std::string text() const;
    // An int field takes the text as a decimal 32-bit integer, and 0 when the text is
    // not one; a string field takes the text unchanged.
    void SetText(const std::string& text);

  private:
    const char* name_;
    TagAttribute tag_;
    std::variant<int*, std::string*> value_;
};

// The editable fields of the record, in declaration order: those its type lists in
// kTaggedFields (its own int and string fields, not those of a base).
template <class Record>
std::vector<EditableField> EditableFields(Record& record) {
    std::vector<EditableField> fields;
    std::apply(
        [&](const auto&... field) {
            (fields.emplace_back(field.name, field.tag, record.*(field.member)), ...);
        },
        Record::kTaggedFields);
    return fields;
}

}  // namespace velmor
