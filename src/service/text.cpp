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

bool isText(std::string_view text, int maximumLength, std::string_view allowedControls) {
    for (int length = 1; !text.empty(); ++length) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(bytesOf(text), std::ssize(text), &character);
        if (size < 0 || length > maximumLength) return false;
        const bool control = utf8proc_category(character) == UTF8PROC_CATEGORY_CC;
        if (control && allowedControls.find(text.front()) == std::string_view::npos) return false;
        text.remove_prefix(size);
    }
    return true;
}

}  // namespace

bool isLine(std::string_view text) {
    return isText(text, 200, "");
}

bool isProse(std::string_view text) {
    return isText(text, 5000, "\t\r\n");
}

std::string comparisonKey(std::string_view line) {
    while (line.starts_with(' ')) line.remove_prefix(1);
    while (line.ends_with(' ')) line.remove_suffix(1);

    utf8proc_uint8_t* folded = nullptr;
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
    const auto size = utf8proc_map(bytesOf(line), std::ssize(line), &folded, options);
    if (size < 0) throw std::runtime_error(utf8proc_errmsg(size));
    const std::unique_ptr<void, void (*)(void*)> owner(folded, std::free);
    return {folded, folded + size};
}

}  // namespace tickmark::service
