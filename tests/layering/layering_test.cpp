/*
 * Checks the quoted includes of a source tree against a table of allowed folder edges kept in a
 * Markdown document. The table is parsed into a map from folder to usable folders, and a row that
 * refers to itself or to a later row is refused while reading. For each source file the checker
 * finds its folder, maps its include targets to folders in the same way, and turns edges missing
 * from the map into messages. Two tests feed the parser and the checker small texts; the last runs
 * both on the real document and sources and joins the messages into one report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Every target sees all of src/ as its include root, so nothing in the build stops an
// upward include; this test holds the includes of src/ to the layering table that
// docs/design.md keeps.

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Compared with whole lines, so the header in the document must match to the character, spaces
// included.
const std::string kTableHeader = "| Folder | May include |";

// The folders of src/ in layer order, bottom first, each with the folders its files
// may include besides its own.
struct LayerTable {
    // A key means the folder has a row; an empty set means its files may include just their own
    // folder. The map iterates by name, so row order counts only while the table is being read.
    std::map<std::string, std::set<std::string>> uses;

    // The folder a path under src/ belongs to: the longest folder of the table that
    // holds it, so "boot/records/x.h" is in boot/records, not in boot.
    std::optional<std::string> FolderOf(const std::string& path) const {
        std::optional<std::string> best;
        // The added slash keeps "boot" from claiming "bootstrap/x.h". For "boot/records/x.h" both
        // "boot" and "boot/records" match, and the longer one wins.
        for (const auto& [folder, _] : uses)
            if (path.starts_with(folder + "/") && (!best || folder.size() > best->size()))
                best = folder;
        return best;
    }

    // An include is one of ours when its first segment starts a folder of the table.
    bool NamesOurFolder(const std::string& include) const {
        // Keeps the slash: "platform/sound/s.h" gives "platform/", which starts
        // "platform/engine/", so it counts as ours although no row holds it, and can be reported.
        // "nlohmann/" starts no folder. An include without a slash gives an empty prefix that
        // matches any folder, so callers must sort those out first.
        auto first = include.substr(0, include.find('/') + 1);
        for (const auto& [folder, _] : uses)
            if ((folder + "/").starts_with(first))
                return true;
        return false;
    }
};

std::vector<std::string> BacktickedNames(const std::string& cell) {
    static const std::regex name("`([^`]+)`");
    std::vector<std::string> names;
    // Group 1 is the name without its backticks. A cell with `platform/engine`, `boot/records`
    // gives two names, a blank cell none.
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    // Dropping the leading bar makes cells[0] the first column; the row must not be empty. "| `a`
    // | |" gives two cells, since getline adds none after the closing bar, and a lone "|" gives no
    // cells at all.
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        cells.push_back(cell);
    return cells;
}

// Reads the table; a row may name only folders on the rows above it, so the table
// is a layering and has no cycle.
LayerTable ReadLayerTable(std::istream& doc, const std::string& docName) {
    std::string line;
    while (std::getline(doc, line) && line != kTableHeader) {
    }
    // Running out of lines sets the fail bit. A header on a last line without a newline sets just
    // the end-of-file bit and is still accepted here.
    if (!doc)
        throw std::runtime_error(docName + " has no layering table (\"" + kTableHeader + "\")");
    std::getline(doc, line);  // the row under the header
    LayerTable table;
    // The table ends at the first line that does not start with a bar, so later tables in the
    // document are not read.
    while (std::getline(doc, line) && line.starts_with("|")) {
        auto cells = Cells(line);
        // A lone "|" has no cells, so cells[0] is guarded before the size check below reports the
        // row.
        auto folder = cells.empty() ? std::vector<std::string>{} : BacktickedNames(cells[0]);
        if (cells.size() < 2 || folder.size() != 1)
            throw std::runtime_error(docName + ": the row \"" + line +
                                     "\" does not name one folder and what it may include");
        if (table.uses.count(folder[0]))
            throw std::runtime_error(docName + ": " + folder[0] + " has two rows");
        // This creates the folder's own entry before its second cell is read, so the lookup below
        // would find the folder itself; that is why a self-reference needs its own test.
        auto& uses = table.uses[folder[0]];
        for (const auto& used : BacktickedNames(cells[1])) {
            if (!table.uses.count(used) || used == folder[0])
                throw std::runtime_error(docName + ": the row of " + folder[0] + " names " + used +
                                         ", which has no row above it");
            uses.insert(used);
        }
    }
    return table;
}

// The includes in one file of src/ that the table does not allow, each naming the
// file, the include and the edge.
std::vector<std::string> Violations(const LayerTable& table, const std::string& file,
                                    std::istream& text) {
    // Blanks are allowed around the "#", and only the quoted form matches, so angle-bracket
    // includes are left out.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    auto from = table.FolderOf(file);
    // One message stands for the whole file: without a folder there is no row to check its
    // includes against.
    if (!from)
        return {"src/" + file + " is in no folder of the layering table"};
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::smatch match;
        // The plain search is a cheap filter that spares most lines the regular expression. The
        // loop header counts the line even when it is skipped.
        if (line.find("include") == std::string::npos || !std::regex_search(line, match, include))
            continue;
        std::string target = match[1];
        // The slash test has to come first, because NamesOurFolder takes a bare file name for
        // ours.
        if (target.find('/') == std::string::npos || !table.NamesOurFolder(target))
            continue;
        auto where = "src/" + file + ":" + std::to_string(number) + " includes \"" + target + "\"";
        // Both ends are resolved by the longest match, so boot and boot/records are separate
        // folders with an edge between them. at() below finds its key because FolderOf returns
        // only names from the table.
        auto to = table.FolderOf(target);
        if (!to)
            found.push_back(where + ", which is in no folder of the layering table");
        else if (*to != *from && !table.uses.at(*from).count(*to))
            found.push_back(where + ": the edge " + *from + " -> " + *to +
                            " is not in the layering table");
    }
    return found;
}

// Holds a nested pair, boot and boot/records, and a row for app after the end of the table; app
// therefore stays unknown, which the last case of the next test relies on.
LayerTable SmallTable() {
    std::istringstream doc(R"(Some text.

| Folder | May include |
| --- | --- |
| `platform/engine` | |
| `platform/ui` | `platform/engine` |
| `boot/records` | `platform/engine` |
| `boot` | `platform/engine`, `boot/records` |

After the table.
| `app` | `boot` |
)");
    return ReadLayerTable(doc, "design.md");
}

TEST(Layering, IncludesAreCheckedAgainstTheTable) {
    struct Case {
        std::string file;
        std::string text;
        std::string violation;  // empty when allowed
    };
    const std::vector<Case> cases = {
        {"boot/a.cpp", "#include \"boot/records/v.h\"", ""},
        {"boot/a.cpp", "#include \"boot/b.h\"\n#include \"platform/engine/e.h\"", ""},
        {"boot/a.cpp", "#include <vector>\n#include \"nlohmann/json.hpp\"", ""},
        {"boot/records/v.h", "\n  #  include \"boot/a.h\"",
         "src/boot/records/v.h:2 includes \"boot/a.h\": the edge boot/records -> boot is not in "
         "the layering table"},
        {"platform/engine/e.cpp", "#include \"platform/ui/u.h\"",
         "the edge platform/engine -> platform/ui"},
        {"platform/ui/u.cpp", "#include \"platform/sound/s.h\"",
         "src/platform/ui/u.cpp:1 includes \"platform/sound/s.h\", which is in no folder"},
        {"app/main.cpp", "#include \"boot/a.h\"", "src/app/main.cpp is in no folder"},
    };
    auto table = SmallTable();
    for (const auto& c : cases) {
        std::istringstream text(c.text);
        auto found = Violations(table, c.file, text);
        // The message with found.front() is evaluated only when the expectation fails, so an empty
        // list is not touched.
        if (c.violation.empty()) {
            EXPECT_TRUE(found.empty()) << c.file << ": " << found.front();
        } else {
            ASSERT_EQ(found.size(), 1u) << c.file << " " << c.text;
            // Searched as a part of the message, so a case may give the edge alone or the full
            // text with file and line number.
            EXPECT_NE(found[0].find(c.violation), std::string::npos) << found[0];
        }
    }
}

// A forward reference, a self-reference, a doubled row, a missing header and a name without
// backticks must each be refused with a message that says why.
TEST(Layering, ATableThatIsNoLayeringIsRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no table here\n", "design.md has no layering table"},
        {kTableHeader + "\n|---|---|\n| `a` | `b` |\n| `b` | |\n",
         "the row of a names b, which has no row above it"},
        {kTableHeader + "\n|---|---|\n| `a` | `a` |\n", "the row of a names a"},
        {kTableHeader + "\n|---|---|\n| `a` | |\n| `a` | |\n", "a has two rows"},
        {kTableHeader + "\n|---|---|\n| a | |\n", "does not name one folder"},
    };
    for (const auto& [text, error] : cases) {
        std::istringstream doc(text);
        try {
            ReadLayerTable(doc, "design.md");
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

TEST(Layering, EveryIncludeOfSrcFollowsTheTableOfTheDesign) {
    const fs::path source = VELMOR_SOURCE_DIR;
    std::ifstream doc(source / "docs/design.md");
    ASSERT_TRUE(doc) << "cannot read docs/design.md";
    auto table = ReadLayerTable(doc, "docs/design.md");

    std::vector<std::string> found;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
        auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        ++files;
        std::ifstream text(entry.path());
        // Relative and with forward slashes on any platform, the form of the table's keys:
        // src/boot/a.cpp becomes "boot/a.cpp".
        auto file = entry.path().lexically_relative(source / "src").generic_string();
        for (auto& violation : Violations(table, file, text))
            found.push_back(std::move(violation));
    }
    // Without this, a tree with no matching files would pass as free of violations.
    EXPECT_GT(files, 0) << "no sources found under " << (source / "src");
    std::string report;
    for (const auto& violation : found)
        report += violation + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

}  // namespace
}  // namespace velmor
