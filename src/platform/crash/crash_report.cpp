/*
 * Builds the JSON text of a report and fills its device fields from uname. ToJson hands texts and
 * maps to two helpers that redact them, then serialises the finished object in one go.
 */
#include "platform/crash/crash_report.h"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include "platform/base/secret_texts.h"

namespace velmor {

namespace {

// Every text of a report, keys included, goes through the redaction.
std::string Clean(const std::string& text) {
    return SecretTexts::Redact(text);
}

nlohmann::json CleanMap(const std::map<std::string, std::string>& values) {
    // Starting from an explicit object makes an empty map come out as {} and not as null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values)
        object[Clean(key)] = Clean(value);
    return object;
}

}  // namespace

std::string CrashReport::ToJson() const {
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : log)
        lines.push_back(Clean(line));
    nlohmann::json report = {
        {"id", id},
        {"time", time},
        {"kind", kind},
        {"where", Clean(where)},
        {"message", Clean(message)},
        {"traceback", Clean(traceback)},
        {"log", lines},
        {"userId", Clean(userId)},
        {"userValues", CleanMap(userValues)},
        {"device", CleanMap(device)},
        {"application", CleanMap(application)},
    };
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw and the report would be lost.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::map<std::string, std::string> DeviceDescription() {
    utsname names{};
    if (uname(&names) != 0)
        return {{"os", "unknown"}};
    return {{"os", names.sysname}, {"release", names.release}, {"machine", names.machine}};
}

}  // namespace velmor
