#include "platform/settings/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace velmor {

namespace {

std::unique_ptr<SettingsStore>& ProcessStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

void SettingsStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SettingsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK)
        FailToOpen();
    sqlite3_extended_result_codes(db_.get(), 1);
    Configure();
    CheckIntegrity();
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
    LoadCache();
    upsert_ = Prepare(
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = Prepare("DELETE FROM settings WHERE key = ?1");
}

SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Open(const std::filesystem::path& file) {
    // Made first, so that a file that cannot be opened leaves the current store in place.
    auto opened = std::make_unique<SettingsStore>(file);
    auto& store = ProcessStore();
    store = std::move(opened);
    return *store;
}

SettingsStore& SettingsStore::Current() {
    auto& store = ProcessStore();
    if (!store)
        throw std::logic_error("the settings store is not open");
    return *store;
}

bool SettingsStore::IsOpen() {
    return ProcessStore() != nullptr;
}

void SettingsStore::Close() {
    ProcessStore().reset();
}

void SettingsStore::Configure() {
    // Another process (a second shell on the same data) may hold the write lock briefly.
    sqlite3_busy_timeout(db_.get(), 5000);
    // WAL with FULL sync: each commit is fsynced before the call returns.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
}

void SettingsStore::CheckIntegrity() {
    Statement check = Prepare("PRAGMA quick_check");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW)
        FailToOpen();
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    if (verdict != "ok")
        throw SettingsError("the settings store " + file_.string() + " is damaged: " + verdict);
}

void SettingsStore::LoadCache() {
    Statement select = Prepare("SELECT key, value FROM settings");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText, sqlite3_column_bytes(select.get(), 0));
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            cache_[key] = static_cast<int64_t>(sqlite3_column_int64(select.get(), 1));
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            cache_[key] = std::string(text ? text : "", sqlite3_column_bytes(select.get(), 1));
        }
    }
    if (rc != SQLITE_DONE)
        FailToOpen();
}

void SettingsStore::Execute(const char* sql) {
    Statement statement = Prepare(sql);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        FailToOpen();
}

SettingsStore::Statement SettingsStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        FailToOpen();
    return Statement(statement);
}

void SettingsStore::FailToOpen() const {
    std::string cause = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    throw SettingsError("cannot open the settings store " + file_.string() + ": " + cause);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return cache_.contains(key);
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    auto found = cache_.find(key);
    if (found == cache_.end())
        return defaultValue;
    auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

int64_t SettingsStore::GetInt(const std::string& key, int64_t defaultValue) const {
    auto found = cache_.find(key);
    if (found == cache_.end())
        return defaultValue;
    auto* number = std::get_if<int64_t>(&found->second);
    return number ? *number : defaultValue;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    RunWrite(upsert);
    cache_[key] = value;
}

void SettingsStore::SetInt(const std::string& key, int64_t value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert, 2, value);
    RunWrite(upsert);
    cache_[key] = value;
}

void SettingsStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* remove = delete_.get();
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    RunWrite(remove);
    cache_.erase(key);
}

// The cache changes only after the row is committed, so a failed write leaves
// both as they were.
void SettingsStore::RunWrite(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    std::string cause = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE)
        throw SettingsError("cannot write the settings store " + file_.string() + ": " + cause);
}

}  // namespace velmor
