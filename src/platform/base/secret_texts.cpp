/*
 * Keeps one list of texts for the whole process, guarded by its mutex, and replaces each of them
 * found in a text with the mark.
 */
#include "platform/base/secret_texts.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velmor {

namespace {

constexpr size_t kShortest = 6;

struct Secrets {
    std::mutex mutex;
    std::vector<std::string> texts;  // longest first, so a secret inside another goes with it
};

Secrets& State() {
    static Secrets secrets;
    return secrets;
}

}  // namespace

void SecretTexts::Add(std::string_view secret) {
    if (secret.size() < kShortest)
        return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (std::find(s.texts.begin(), s.texts.end(), secret) != s.texts.end())
        return;
    s.texts.emplace_back(secret);
    // With "abcdef" and "abcdefgh" both kept, taking the shorter first would turn the longer into
    // "[redacted]gh" and leave its end readable.
    std::stable_sort(s.texts.begin(), s.texts.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string SecretTexts::Redact(std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Each search resumes after the inserted mark, so a secret that is itself part of the mark,
    // such as "redacted", cannot match there again and loop forever.
    for (const auto& secret : s.texts)
        for (size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + kMark.size()))
            text.replace(at, secret.size(), kMark);
    return text;
}

void SecretTexts::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.texts.clear();
}

}  // namespace velmor
