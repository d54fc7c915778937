#include "boot/answer_verification.h"

#include <algorithm>

#include "crypto/crypto_errors.h"
#include "crypto/sha256.h"
#include "platform/http/web_request.h"

namespace velmor {

namespace {

std::string Listed(const std::vector<std::string>& versions) {
    std::string text;
    for (const auto& version : versions)
        text += (text.empty() ? "" : ", ") + version;
    return text.empty() ? "no version" : text;
}

}  // namespace

std::string VerifiedAnswer(const ContentKeys& keys, SignedKind kind, const WebRequest& request) {
    const auto& body = request.data();
    return keys.VerifiedRecord(kind, std::string(body.begin(), body.end()));
}

void RequireHotfixFor(const GameHotfixConfig& answer, const std::string& sentVersion) {
    const auto& versions = answer.VersionIds;
    if (std::find(versions.begin(), versions.end(), sentVersion) == versions.end())
        throw SignatureError("the hot-fix answer is signed for " + Listed(versions) + ", not for " +
                             sentVersion);
}

void RequireManifestFor(const ManifestList& manifest, const std::string& versionId) {
    if (manifest.VersionId != versionId)
        throw SignatureError("the manifest is signed for version \"" + manifest.VersionId +
                             "\", not for the version answer's " + versionId);
    for (const auto& entry : manifest.assetsList)
        if (!Sha256::IsHexDigest(entry.sha256))
            throw SignatureError("the signed manifest states no SHA-256 for " + entry.path);
}

}  // namespace velmor
