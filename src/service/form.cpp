/*
 * Reads the url-encoded form bodies of requests and writes replies in the same encoding. A Form
 * decodes every field when it is built, and its accessors check a value only when it is asked for,
 * the stricter ones building on the looser. Whatever is malformed, missing or out of range throws
 * a Refusal with BadRequest, so a caller that gets a value back need not test it again. The reply
 * functions encode what they are given, so callers pass plain text.
 */
#include "service/form.h"

#include <algorithm>
#include <boost/url/encode.hpp>
#include <boost/url/pct_string_view.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <charconv>
#include <locale>
#include <ranges>

#include "service/text.h"

namespace tickmark::service {
namespace {

namespace urls = boost::urls;

// A plus is a space in a form body but stands for itself in a path. An escape that is cut short or
// not hexadecimal, such as "%4", is refused.
std::string decoded(std::string_view text, bool plusIsSpace) {
    const auto escaped = urls::make_pct_string_view(text);
    if (!escaped) throw Refusal(Status::BadRequest, "broken percent-encoding");
    urls::encoding_opts options;
    options.space_as_plus = plusIsSpace;
    return escaped->decode(options);
}

// Commas stay as they are because they separate the items of a list. Signs with a meaning in the
// body, such as & and =, are escaped.
std::string encoded(std::string_view text) {
    return urls::encode(text, urls::unreserved_chars + urls::grammar::lut_chars(','));
}

void require(bool acceptable, const std::string& name) {
    if (!acceptable) throw Refusal(Status::BadRequest, "unacceptable " + name);
}

}  // namespace

Form::Form(std::string_view body) {
    // Split before decoding, so that an escaped & stays in its value: "a=1%262" is one field,
    // holding "1&2".
    for (const auto characters : std::views::split(body, '&')) {
        const std::string_view field(characters.begin(), characters.end());
        if (field.empty()) continue;
        // Only the first = divides, so "a=b=c" gives a the value "b=c".
        const auto equals = field.find('=');
        if (equals == std::string_view::npos) throw Refusal(Status::BadRequest, "a field has no value");
        const bool isNew =
            fields_.emplace(decoded(field.substr(0, equals), true), decoded(field.substr(equals + 1), true))
                .second;
        // Names are compared once decoded, so "a" and "%61" count as the same field.
        if (!isNew) throw Refusal(Status::BadRequest, "a field is repeated");
    }
}

// An empty value counts as present. The reference points into the form and must not outlive it.
const std::string& Form::raw(const std::string& name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw Refusal(Status::BadRequest, "missing " + name);
    return found->second;
}

const std::string& Form::lineOrEmpty(const std::string& name) const {
    const std::string& text = raw(name);
    require(isLine(text), name);
    return text;
}

const std::string& Form::line(const std::string& name) const {
    const std::string& text = lineOrEmpty(name);
    require(!text.empty(), name);
    return text;
}

const std::string& Form::name(const std::string& name) const {
    const std::string& text = line(name);
    require(isName(text), name);
    return text;
}

// Starts from raw, not line, because isProse rather than isLine decides what the text may hold.
const std::string& Form::prose(const std::string& name) const {
    const std::string& text = raw(name);
    require(!text.empty() && isProse(text), name);
    return text;
}

// Whatever the application's exam year box lets a student type.
const std::string& Form::examYear(const std::string& name) const {
    const std::string& text = line(name);
    require(text.find_first_not_of("-.0123456789") == std::string::npos, name);
    return text;
}

// Letters, figures and hyphens, as a random one is written, in a few dozen characters.
const std::string& Form::key(const std::string& name) const {
    constexpr std::size_t longest = 64;
    const std::string& text = line(name);
    // The classic locale keeps this to ASCII whatever the global locale is, and this isalnum takes
    // a plain char, negative ones included.
    const bool plain =
        std::ranges::all_of(text, [](char c) { return c == '-' || std::isalnum(c, std::locale::classic()); });
    require(plain && text.size() <= longest, name);
    return text;
}

std::int64_t Form::integer(const std::string& name, std::int64_t lowest, std::int64_t highest) const {
    const std::string& text = raw(name);
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports empty text and overflow as errors, and takes no leading space or plus
    // sign. Comparing stop with end refuses trailing characters, as in "12x".
    require(error == std::errc() && stop == end && value >= lowest && value <= highest, name);
    return value;
}

// Lets marksFrom notice marks beyond those it asked for by name.
int Form::countStartingWith(std::string_view prefix) const {
    return static_cast<int>(
        std::ranges::count_if(fields_, [&](const auto& field) { return field.first.starts_with(prefix); }));
}

std::string decodedPath(std::string_view target) {
    // The query is cut off before decoding, so an escaped question mark remains part of the path.
    return decoded(target.substr(0, target.find('?')), false);
}

Reply successReply(std::string_view value) {
    return {.body = "success=" + encoded(value)};
}

void addVariable(Reply& reply, std::string_view name, std::string_view value) {
    reply.body += "&" + encoded(name) + "=" + encoded(value);
}

// Items are escaped once here and again with the whole list, so a comma within an item differs
// from a separator: "a,b" and "c" become "a%2Cb,c", then "a%252Cb,c". A percent sign is escaped
// too, so that an item reading "%2C" comes back unchanged.
Reply listReply(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        // Compares addresses, not values, so that equal items such as 3 and 3 still get their
        // comma.
        if (&item != &items.front()) list += ',';
        for (const char character : item) {
            switch (character) {
                case '%': list += "%25"; break;
                case ',': list += "%2C"; break;
                default: list += character;
            }
        }
    }
    return {.body = "var1=" + encoded(list)};
}

Reply failureReply(Status status, std::string_view reason) {
    return {.body = "success=false&reason=" + encoded(reason), .status = status};
}

}  // namespace tickmark::service
