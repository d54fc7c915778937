/*
 * Checks the file-backed settings store: its values, their durability, its errors and the one
 * store shared by the process. Strings and integers share one set of keys, and reading a key as
 * the other kind gives the caller's default. Durability is tested by killing a writing child
 * process and reading its file afterwards. The tests work in temporary folders, so they share no
 * files.
 */
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/temp_dir.h"

namespace velmor {
namespace {

using test::TempDir;

TEST(SettingsStore, KeepsStringsAndIntegersAcrossReopen) {
    TempDir dir;
    // Used as both key and value to show that quotes and SQL text are stored as plain data.
    const std::string sqlLike = "x'); DROP TABLE settings; --";
    {
        SettingsStore store(dir / "settings.db");
        store.SetString("font", "1");
        store.SetInt("isHexie", 0);
        // 2 to the power 40 does not fit in 32 bits, so a narrowed integer would be noticed.
        store.SetInt("big", int64_t{1} << 40);
        store.SetString(sqlLike, sqlLike);
        store.SetString("gone", "soon");
        store.DeleteKey("gone");
        // The same key is written as an integer and then as a string; the later write replaces
        // both value and kind.
        store.SetInt("font-size", 12);
        store.SetString("font-size", "twelve");
    }
    // The first store was closed at the end of its block, so these values come from the file.
    SettingsStore store(dir / "settings.db");
    EXPECT_EQ(store.GetString("font"), "1");
    EXPECT_EQ(store.GetInt("isHexie", 1), 0);
    EXPECT_EQ(store.GetInt("big"), int64_t{1} << 40);
    EXPECT_EQ(store.GetString(sqlLike), sqlLike);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("font-size"), "twelve");
    // Missing keys and keys of the other kind give the default.
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetInt("font", 5), 5);
    EXPECT_EQ(store.GetString("isHexie", "none"), "none");
}

// The child acknowledges each write as its call returns and is killed without
// warning at some point; every acknowledged write must be in the file.
TEST(SettingsStore, WritesAreDurableWhenTheCallReturns) {
    TempDir dir;
    auto file = dir / "settings.db";
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        SettingsStore store(file);
        for (int i = 0;; ++i) {
            store.SetString("key" + std::to_string(i), "value" + std::to_string(i));
            store.SetInt("count", i + 1);
            // Every third key, from key0 on, is deleted again before its acknowledgement, so
            // deletions are tested for durability too.
            if (i % 3 == 0)
                store.DeleteKey("key" + std::to_string(i));
            if (write(acks[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // With the parent's copy of the write end closed, a child that dies early makes read return 0
    // and the test fails, instead of waiting forever.
    close(acks[1]);
    int last = -1;
    // After 300 acknowledgements last is 299, so keys 0 to 299 must be settled in the file.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(read(acks[0], &last, sizeof last), int(sizeof last));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(acks[0]);
    // Confirms that the child was killed while running and did not leave through _exit after a
    // failed write.
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store(file);
    // The child may have got further before the kill, so the count is at least 300 and not exactly
    // that.
    EXPECT_GE(store.GetInt("count"), last + 1);
    for (int i = 0; i <= last; ++i) {
        std::string key = "key" + std::to_string(i);
        if (i % 3 == 0)
            EXPECT_FALSE(store.HasKey(key)) << key;
        else
            EXPECT_EQ(store.GetString(key), "value" + std::to_string(i)) << key;
    }
}

// Binary mode keeps the bytes as given, and the temporary stream closes the file before the
// function returns.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A store with a few hundred keys whose table pages are then overwritten.
void MakeDamagedStore(const std::filesystem::path& path) {
    {
        SettingsStore store(path);
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // The store is closed by now. Opening for both reading and writing keeps the existing content,
    // where writing alone would empty the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Bytes 12288 to 28671 are overwritten. The start of the file stays intact, so it still looks
    // like a database and the damage lies further in.
    file.seekp(4096 * 3);
    file << std::string(4096 * 4, '\x5a');
}

TEST(SettingsStore, AFileThatCannotBeUsedGivesAnErrorNamingIt) {
    TempDir dir;
    struct Case {
        const char* name;
        // Prepares the bad path only when its case is reached.
        std::function<std::filesystem::path()> make;
    };
    Case cases[] = {
        {"not a database",
         [&] {
             WriteFile(dir / "garbage.db", std::string(8192, 'g'));
             return dir / "garbage.db";
         }},
        {"damaged pages",
         [&] {
             MakeDamagedStore(dir / "damaged.db");
             return dir / "damaged.db";
         }},
        {"a folder", [&] { return dir.path(); }},
        {"missing folder", [&] { return dir / "absent" / "settings.db"; }},
    };
    for (auto& c : cases) {
        auto path = c.make();
        try {
            SettingsStore store(path);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const SettingsError& e) {
            // The message must contain the path, whichever way the file is unusable.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(SettingsStore, TheProcessStoreIsTheOneLastOpened) {
    TempDir dir;
    // Expects that no store has been opened in this process yet, or that an earlier one was
    // closed.
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_THROW(SettingsStore::Current(), std::logic_error);
    SettingsStore::Open(dir / "a.db").SetInt("which", 1);
    SettingsStore::Open(dir / "b.db");
    EXPECT_FALSE(SettingsStore::Current().HasKey("which"));
    EXPECT_EQ(SettingsStore::Current().file(), dir / "b.db");
    // A failed open must leave the previous store current, so b.db is still in use afterwards.
    EXPECT_THROW(SettingsStore::Open(dir / "absent" / "c.db"), SettingsError);
    EXPECT_EQ(SettingsStore::Current().file(), dir / "b.db");
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::IsOpen());
}

}  // namespace
}  // namespace velmor
