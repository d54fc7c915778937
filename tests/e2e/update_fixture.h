#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "boot/records/manifest_list.h"
#include "e2e/boot_fixture.h"

namespace velmor::test {

// A boot that finds an update: the installed content is 1.0.0 (copy done, a local
// manifest and its files in storage), the version server answers 1.0.1, and the
// same loopback server answers the remote manifest and the content files the way
// the test says (failures, held answers, paths never served).
class UpdateTest : public BootTest {
  protected:
    UpdateTest();
    ~UpdateTest() override;

    // One content file of the remote side.
    struct RemoteFile {
        std::string body;
        int failuresLeft = 0;  // answered with 500 this many times first
        bool held = false;     // answered once ReleaseFile is called
    };

    // Stores the installed content: version 1.0.0 marked copied, the local manifest
    // naming the files (path -> body) and the files themselves.
    void InstallContent(const std::map<std::string, std::string>& files,
                        const std::string& mainScript = ReportingMain());
    // Adds an entry to the remote manifest and serves its file at "/res/<path with />".
    void AddRemoteFile(const std::string& manifestPath, const std::string& body,
                       int failuresLeft = 0);
    // Adds an entry that the server does not serve.
    void AddRemoteEntry(const ManifestConfig& entry);
    std::string RemoteManifestText() const;
    // The next `times` manifest requests fail with 500.
    void FailManifest(int times);
    // The next manifest request is answered with this text (200).
    void AnswerManifestOnce(std::string text);
    // The content server lets this many requests wait for each other before answering,
    // so that the most requests in flight show.
    void GatherRequests(int count);
    void HoldFile(const std::string& assetPath);
    void ReleaseFile(const std::string& assetPath);

    int maxConcurrentFiles() const;
    size_t FileRequests(const std::string& assetPath) const {
        return RequestsTo("/res/" + assetPath);
    }
    std::string StoredFile(const std::string& assetPath) const;
    // The text of the tip window's title and of the download label.
    std::string TitleText() const;
    std::string LabelText() const;

    static std::string Md5Of(const std::string& body);
    static const char* kNewVersion;

  private:
    void ServeFile(const std::string& assetPath, httplib::Response& response);

    mutable std::mutex updateMutex_;
    std::condition_variable changed_;
    std::vector<ManifestConfig> remoteList_;
    std::map<std::string, RemoteFile> remoteFiles_;  // by asset path
    int manifestFailuresLeft_ = 0;
    std::optional<std::string> manifestOnce_;
    int gatherCount_ = 0;
    bool gathered_ = false;
    int concurrent_ = 0;
    int maxConcurrent_ = 0;
    bool ending_ = false;
};

// Reads a whole file ("" when it is missing).
std::string ReadWholeFile(const std::filesystem::path& path);
// Stores integer settings in the data folder's store before the shell opens it.
void StoreIntSettings(const std::filesystem::path& data,
                      const std::map<std::string, int64_t>& values);

}  // namespace velmor::test
