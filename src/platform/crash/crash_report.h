#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmor {

// How serious a line of the crash reporter's log is; lines below the reporter's
// minimum are not kept.
enum class LogSeverity { Verbose, Debug, Info, Warning, Error, Exception };

// One report: what failed, where, its traceback, the log lines before it and what the
// game runs on. Its JSON form is what is written and sent; every text in it has gone
// through SecretTexts::Redact.
struct CrashReport {
    std::string id;    // unique: time, process and a counter
    std::string time;  // UTC, "2024-03-14T17:06:07Z"
    std::string kind;  // "script error", "host exception" or "reported"
    std::string where;
    std::string message;
    std::string traceback;
    std::vector<std::string> log;
    std::string userId;
    std::map<std::string, std::string> userValues;
    std::map<std::string, std::string> device;       // os, release, machine
    std::map<std::string, std::string> application;  // identifier, version, platform

    std::string ToJson() const;
};

// The device the game runs on, from uname: os, release, machine.
std::map<std::string, std::string> DeviceDescription();

}  // namespace velmor
