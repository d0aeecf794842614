/*
 * Checks UTF-8 one code point at a time, and folds names into keys to be compared byte for byte.
 * The three checks run one loop under different rules; the two keys share one mapping but differ
 * in its options and in when they trim.
 */
#include "service/text.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tickmark::service {
namespace {

const utf8proc_uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

struct Rules {
    int maximumLength;
    std::string_view allowedControls;
    bool allowsFormatting;
};

bool isText(std::string_view text, const Rules& rules) {
    for (int length = 1; !text.empty(); ++length) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(bytesOf(text), std::ssize(text), &character);
        // Malformed UTF-8 gives a negative size, which must not reach remove_prefix. With a limit
        // of 200, the 200th character passes and the 201st fails; empty text passes.
        if (size < 0 || length > rules.maximumLength) return false;
        const auto category = utf8proc_category(character);
        // One byte is enough to compare, as the allowed controls are ASCII: U+0085 starts with
        // byte C2 and matches none.
        if (category == UTF8PROC_CATEGORY_CC &&
            rules.allowedControls.find(text.front()) == std::string_view::npos)
            return false;
        if (category == UTF8PROC_CATEGORY_CF && !rules.allowsFormatting) return false;
        text.remove_prefix(size);
    }
    return true;
}

std::string mapped(std::string_view text, int options) {
    utf8proc_uint8_t* result = nullptr;
    const auto size =
        utf8proc_map(bytesOf(text), std::ssize(text), &result, static_cast<utf8proc_option_t>(options));
    if (size < 0) throw std::runtime_error(utf8proc_errmsg(size));
    const std::unique_ptr<void, void (*)(void*)> owner(result, std::free);
    return {result, result + size};
}

// The result points into the caller's text, so copy it before that text goes.
std::string_view withoutEndSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool isLine(std::string_view text) {
    return isText(text, {.maximumLength = 200, .allowedControls = "", .allowsFormatting = true});
}

bool isName(std::string_view text) {
    return isText(text, {.maximumLength = 200, .allowedControls = "", .allowsFormatting = false});
}

bool isProse(std::string_view text) {
    return isText(text, {.maximumLength = 5000, .allowedControls = "\t\r\n", .allowsFormatting = true});
}

std::string comparisonKey(std::string_view line) {
    // Compatibility forms may become spaces, so the ends are trimmed afterwards.
    return std::string(
        withoutEndSpaces(mapped(line, UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD)));
}

// Without the compatibility option, a full-width A becomes a full-width a here, but a plain a in
// comparisonKey.
std::string formerComparisonKey(std::string_view line) {
    return mapped(withoutEndSpaces(line), UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
}

}  // namespace tickmark::service
