#pragma once

#include <string>

#include "boot/records/game_hotfix_config.h"
#include "boot/records/manifest_list.h"
#include "crypto/content_keys.h"

namespace velmor {

class WebRequest;

// The record that the answer's signature vouches for, byte for byte as received: what a
// verifying shell reads. SignatureError when no trusted key signed it.
std::string VerifiedAnswer(const ContentKeys& keys, SignedKind kind, const WebRequest& request);

// A verified hot-fix answer must be signed for the version the shell sent; SignatureError
// otherwise, so an answer made for other installations is not run here.
void RequireHotfixFor(const GameHotfixConfig& answer, const std::string& sentVersion);

// A verified manifest must be signed for the version answer's VersionId and state the
// SHA-256 of every file; SignatureError otherwise, so an older signed manifest is not
// taken for the current one.
void RequireManifestFor(const ManifestList& manifest, const std::string& versionId);

}  // namespace velmor
