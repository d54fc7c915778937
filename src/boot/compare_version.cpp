/*
 * Compares two dotted versions number by number from the left, and the first pair that differs
 * decides. Trimmed texts that are equal are answered before any parsing, so they give
 * VERSION_EQUAL even when they are not numeric. Components are parsed only as the loop reaches
 * them, so those behind the deciding pair are not checked.
 */
#include "boot/compare_version.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace velmor {

namespace {

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> SplitAtDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = text.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(text.substr(start, dot - start));
    // The text after the last dot is added even when empty: "1." gives "1" and "".
    parts.push_back(text.substr(start));
    return parts;
}

int32_t ParseComponent(const std::string& component, const std::string& version) {
    std::string text = Trim(component);
    size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool numeric = text.size() > digits;
    for (size_t i = digits; i < text.size(); ++i)
        numeric = numeric && std::isdigit(static_cast<unsigned char>(text[i]));
    // strtoll reports overflow through errno and leaves it alone on success, so an old value must
    // be cleared first.
    errno = 0;
    long long value = numeric ? std::strtoll(text.c_str(), nullptr, 10) : 0;
    if (!numeric || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        throw std::invalid_argument("version \"" + version +
                                    "\" has a component that is not a number: \"" + component +
                                    "\"");
    return static_cast<int32_t>(value);
}

}  // namespace

int CompareVersion(const std::string& leftStr, const std::string& rightStr) {
    std::string left = Trim(leftStr), right = Trim(rightStr);
    if (left == right)
        return VERSION_EQUAL;
    auto leftParts = SplitAtDots(left), rightParts = SplitAtDots(right);
    for (size_t i = 0; i < leftParts.size(); ++i) {
        // Missing or empty components count as 0: "1.2.1" against "1.2" ends by comparing 1 with 0
        // and gives VERSION_BIGGER.
        std::string r = i < rightParts.size() && !rightParts[i].empty() ? rightParts[i] : "0";
        std::string l = leftParts[i].empty() ? "0" : leftParts[i];
        int32_t lv = ParseComponent(l, leftStr), rv = ParseComponent(r, rightStr);
        if (lv > rv)
            return VERSION_BIGGER;
        if (lv < rv)
            return VERSION_SMAILL;
    }
    // Reached when no left component decided: "1.2" against "1.2.1" ends here, and so does "1.0"
    // against "1".
    return VERSION_SMAILL;
}

}  // namespace velmor
