#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmor {

// The JSON serializer for plain records: a record lists its public fields as
//   static constexpr auto kFields = std::make_tuple(JsonField("name", &Record::name), ...);
// Reading starts from a default record and overwrites only the keys present
// (unknown keys are skipped); writing emits every field in list order, compact.
// Enumerations travel as integers; nested records and lists of them work too;
// an empty std::optional is JSON null. A field listed with JsonFieldWhenSet is written
// only when it is not empty, so a record that leaves it empty keeps the form it had
// before the field was added.

template <class Record, class Value>
struct JsonFieldRef {
    const char* name;
    Value Record::*member;
    bool onlyWhenSet = false;
};

template <class Record, class Value>
constexpr JsonFieldRef<Record, Value> JsonField(const char* name, Value Record::*member) {
    return {name, member};
}

// A text or list field written only when it is not empty.
template <class Record, class Value>
constexpr JsonFieldRef<Record, Value> JsonFieldWhenSet(const char* name, Value Record::*member) {
    return {name, member, true};
}

// A record that does not parse; the text names the file or address and the reason.
class JsonRecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T, class = void>
struct IsJsonRecord : std::false_type {};
template <class T>
struct IsJsonRecord<T, std::void_t<decltype(T::kFields)>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A number that the integer type cannot hold is an error rather than a wrapped value.
template <class Int>
Int IntegerFromJson(const nlohmann::ordered_json& json, const std::string& where) {
    bool fits = true;
    if (json.is_number_float()) {
        const double value = json.get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<Int>::digits);
        const double below = std::is_signed_v<Int> ? -limit - 1 : -1;
        fits = value > below && value < limit;
    } else if (json.is_number_unsigned()) {
        fits = std::in_range<Int>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        fits = std::in_range<Int>(json.get<int64_t>());
    }
    if (!fits)
        throw JsonRecordError(where + ": the number " + json.dump() + " is out of range");
    return json.get<Int>();
}

template <class Record>
nlohmann::ordered_json RecordToJson(const Record& record);
template <class Record>
void RecordFromJson(const nlohmann::ordered_json& json, Record& record, const std::string& where);

template <class Value>
nlohmann::ordered_json ValueToJson(const Value& value) {
    if constexpr (IsJsonRecord<Value>::value) {
        return RecordToJson(value);
    } else if constexpr (IsOptional<Value>::value) {
        return value ? ValueToJson(*value) : nlohmann::ordered_json();
    } else if constexpr (IsVector<Value>::value) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value)
            array.push_back(ValueToJson(item));
        return array;
    } else if constexpr (std::is_enum_v<Value>) {
        return static_cast<std::underlying_type_t<Value>>(value);
    } else {
        return value;
    }
}

template <class Value>
void ValueFromJson(const nlohmann::ordered_json& json, Value& value, const std::string& where) {
    if constexpr (IsJsonRecord<Value>::value) {
        RecordFromJson(json, value, where);
    } else if constexpr (IsOptional<Value>::value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        ValueFromJson(json, value.emplace(), where);
    } else if constexpr (IsVector<Value>::value) {
        if (json.is_null()) {
            value.clear();
            return;
        }
        if (!json.is_array())
            throw JsonRecordError(where + ": expected a list");
        value.clear();
        for (const auto& item : json) {
            typename Value::value_type element{};
            ValueFromJson(item, element, where);
            value.push_back(std::move(element));
        }
    } else if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(IntegerFromJson<std::underlying_type_t<Value>>(json, where));
    } else if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool>) {
        value = IntegerFromJson<Value>(json, where);
    } else {
        value = json.get<Value>();
    }
}

template <class Record>
nlohmann::ordered_json RecordToJson(const Record& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto writeField = [&](const auto& field) {
        const auto& value = record.*(field.member);
        if constexpr (requires { value.empty(); }) {
            if (field.onlyWhenSet && value.empty())
                return;
        }
        json[field.name] = ValueToJson(value);
    };
    std::apply([&](const auto&... field) { (writeField(field), ...); }, Record::kFields);
    return json;
}

template <class Record>
void RecordFromJson(const nlohmann::ordered_json& json, Record& record, const std::string& where) {
    if (!json.is_object())
        throw JsonRecordError(where + ": expected a JSON object");
    auto readField = [&](const auto& field) {
        auto it = json.find(field.name);
        if (it == json.end())
            return;
        try {
            ValueFromJson(*it, record.*(field.member), where);
        } catch (const nlohmann::json::exception& e) {
            throw JsonRecordError(where + ": field \"" + field.name + "\" has the wrong type (" +
                                  e.what() + ")");
        }
    };
    std::apply([&](const auto&... field) { (readField(field), ...); }, Record::kFields);
}

// Parses JSON text; `where` names the file or address for the error.
inline nlohmann::ordered_json ParseJsonText(const std::string& text, const std::string& where) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for any number type (out_of_range), not only a syntax error.
        throw JsonRecordError(where + " is not valid JSON: " + e.what());
    }
}

// Parses text as a record; `where` names the file or address for the error.
template <class Record>
Record ParseRecord(const std::string& text, const std::string& where) {
    nlohmann::ordered_json json = ParseJsonText(text, where);
    Record record{};
    RecordFromJson(json, record, where);
    return record;
}

template <class Record>
std::string WriteRecord(const Record& record) {
    return RecordToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velmor
