#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmor {

// A settings file that cannot be opened, read or written; the message names the file.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The key-value settings store: strings and integers in an SQLite file in the
// data directory. A write is on disk when the call returns (WAL, synced at every
// commit); reads come from a cache filled when the file is opened. A key holds one
// value of one kind: reading it as the other kind gives the default. Main thread only.
//
// The app opens the process's store with Open(<data directory> / kFileName) and the
// code reaches it through Current(). Tests open their own in a temporary folder,
// either through Open (and Close when done) or as a store object of their own.
class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) the store in the file; throws SettingsError when the file
    // cannot be opened or is damaged.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process's store: Open replaces the one open before (which stays when the
    // new file cannot be opened), Close ends it; Current throws when none is open.
    static SettingsStore& Open(const std::filesystem::path& file);
    static SettingsStore& Current();
    static bool IsOpen();
    static void Close();

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const;
    void SetInt(const std::string& key, int64_t value);
    void DeleteKey(const std::string& key);

    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int64_t, std::string>;
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    void Configure();
    void CheckIntegrity();
    void LoadCache();
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void RunWrite(sqlite3_stmt* statement);
    [[noreturn]] void FailToOpen() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement upsert_;
    Statement delete_;
    std::unordered_map<std::string, Value> cache_;
};

}  // namespace velmor
