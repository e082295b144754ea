#pragma once

// Checks shared by the tests of the three tests' texts: every paragraph and
// sentence a user reads is plain, single-line prose of an exact shape.

#include <QString>
#include <string_view>

namespace kinlume::testing {

// Empty when the text is clean single-line prose, else what is wrong.
inline QString ProseFault(std::string_view text, bool lineBreaksAllowed = false) {
    if (text.empty()) return "empty";
    if (text.front() == ' ' || text.back() == ' ') return "leading or trailing blank";
    if (text.find("  ") != std::string_view::npos) return "double blank";
    if (text.find('"') != std::string_view::npos) return "quotation mark";
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code > 126) return "character outside plain ASCII";
        if (code < 32 && !(lineBreaksAllowed && (c == '\r' || c == '\n'))) return "line break or control code";
    }
    return {};
}

struct ParagraphShape {
    std::string_view opening;
    std::size_t length;
};

inline QString ParagraphFault(std::string_view text, const ParagraphShape& shape, bool lineBreaksAllowed = false) {
    if (text.substr(0, shape.opening.size()) != shape.opening) return "does not open with its opening words";
    if (text.size() != shape.length)
        return QString("is %1 characters long, not %2").arg(text.size()).arg(shape.length);
    return ProseFault(text, lineBreaksAllowed);
}

}  // namespace kinlume::testing
