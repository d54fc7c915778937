/*
 * Converts between the text of an edit box and the int or string an EditableField points at,
 * writing straight into the record.
 */
#include "devtools/tag_attribute.h"

#include <charconv>

namespace velmor {

namespace {

int ParseIntOrZero(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" parses without error but stops early, so the end is checked too.
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

std::string EditableField::text() const {
    if (auto number = std::get_if<int*>(&value_))
        return std::to_string(**number);
    return *std::get<std::string*>(value_);
}

void EditableField::SetText(const std::string& text) {
    if (auto number = std::get_if<int*>(&value_))
        **number = ParseIntOrZero(text);
    else
        *std::get<std::string*>(value_) = text;
}

}  // namespace velmor
