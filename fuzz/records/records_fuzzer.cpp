// The records read from servers and storage (version, version server's answer, hot-fix,
// manifest) and the plan made from two manifests. A record that parses writes back to a
// text that parses to the same record; the plan keeps its own rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "boot/compare_version.h"
#include "boot/download_plan.h"
#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "boot/records/version_config.h"
#include "boot/records/version_config_for_server.h"

namespace {

using namespace velmor;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

// Compares the written texts, so a record needs no equality operator. The input itself is no
// measure, since its spacing may differ from what WriteRecord produces.
template <class Record>
void RoundTrip(const std::string& text) {
    Record record;
    try {
        record = ParseRecord<Record>(text, "fuzz");
    } catch (const JsonRecordError&) {
        return;
    }
    std::string written = WriteRecord(record);
    // This parse stands outside the try block: a record whose own output is refused ends the run
    // as a crash.
    Require(WriteRecord(ParseRecord<Record>(written, "fuzz")) == written);
}

void CompareVersions(const std::string& text) {
    try {
        auto version = ParseRecord<VersionConfig>(text, "fuzz").version;
        // A version must equal itself. The two calls below try it on either side of a fixed
        // version and only have to return or throw invalid_argument.
        Require(CompareVersion(version, version) == VERSION_EQUAL);
        CompareVersion(version, "1.0.0");
        CompareVersion("1.0.0", version);
    } catch (const JsonRecordError&) {
    } catch (const std::invalid_argument&) {
    }
}

// nullopt means the text did not parse; an empty list is still a manifest and goes on to the plan.
std::optional<std::vector<ManifestConfig>> Manifest(const std::string& text) {
    try {
        return ParseRecord<ManifestList>(text, "fuzz").assetsList;
    } catch (const JsonRecordError&) {
        return std::nullopt;
    }
}

void Plan(const std::string& localText, const std::string& remoteText) {
    auto local = Manifest(localText), remote = Manifest(remoteText);
    if (!local || !remote)
        return;
    DownloadPlan plan;
    try {
        plan = DownloadPlan::Compute(*local, *remote);
    } catch (const ManifestError&) {
        return;
    }
    // Doubles add whole numbers exactly up to 2^53, so within that range the exact comparison does
    // not depend on the order of adding: sizes 300 and 500 must give 800.
    double total = 0;
    for (const auto& entry : plan.updateList)
        total += static_cast<double>(entry.size);
    Require(total == plan.totalSize);
    // An update fetches something the remote manifest lists, so there can be no more updates than
    // remote entries.
    Require(plan.updateList.size() <= remote->size());
    std::set<std::string> dropped;
    for (const auto& entry : plan.needDeleteList)
        dropped.insert(entry.path);
    // Each obsolete file must also be in the delete list; the reverse is not required.
    for (const auto& entry : plan.obsoleteFiles)
        Require(dropped.contains(entry.path));
    // A path belongs in this map only if something is in its way, so an empty value breaks the
    // rule.
    for (const auto& [path, inTheWay] : plan.droppedInTheWay)
        Require(!inTheWay.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            RoundTrip<VersionConfig>(input.ConsumeRemainingBytesAsString());
            break;
        case 1:
            RoundTrip<VersionConfigForServer>(input.ConsumeRemainingBytesAsString());
            break;
        case 2:
            RoundTrip<GameHotfixConfig>(input.ConsumeRemainingBytesAsString());
            break;
        case 3:
            RoundTrip<ManifestList>(input.ConsumeRemainingBytesAsString());
            break;
        case 4:
            CompareVersions(input.ConsumeRemainingBytesAsString());
            break;
        default: {
            // Drawn in its own statement because the order in which arguments are evaluated is
            // unspecified. The local text ends at a backslash followed by any character but
            // another backslash; the remote text is what remains.
            std::string local = input.ConsumeRandomLengthString();
            Plan(local, input.ConsumeRemainingBytesAsString());
        }
    }
    return 0;
}
