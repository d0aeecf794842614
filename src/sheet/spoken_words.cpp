#include "sheet/spoken_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tickmark {
namespace {

bool isLetter(char character) {
    return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

bool isCapital(char character) {
    return std::isupper(static_cast<unsigned char>(character)) != 0;
}

bool isCapitals(std::string_view word) {
    return std::ranges::all_of(word, isCapital);
}

// What teachers say as words, as the letters of no point.
constexpr std::array<std::string_view, 3> capitalWords{"SOH", "CAH", "TOA"};

// "A.B.C.D": a synthesiser says a run of capitals as letters only where it cannot say it as a word, and so
// says "ABCD" and "AGE" as words; with stops between them it spells them, whatever follows.
std::string asLetters(std::string_view word) {
    std::string letters;
    for (const char letter : word) {
        if (!letters.empty()) letters += '.';
        letters += letter;
    }
    return letters;
}

// Words after which a capital A is a letter, as in "A is (3, 4)" or "Triangles A and B": no article stands
// before them.
constexpr std::array<std::string_view, 22> afterTheLetter{
    "and", "or",    "is",    "are",  "was",  "has", "lies", "being", "to",     "from", "onto",
    "on",  "prime", "moves", "maps", "goes", "in",  "at",   "with",  "equals", "then", "but",
};

// Where a sentence, a clause or a part starts, and so an "A" might be the article.
bool startsSentence(std::string_view before) {
    while (before.ends_with(' ')) before.remove_suffix(1);
    if (before.empty()) return true;
    if (before.ends_with("“") || before.ends_with("\"")) return true;
    const char last = before.back();
    if (last == '.' || last == '?' || last == '!' || last == ':' || last == ';' || last == '(') return true;
    // After a part's letter, "(b)", or "(a-)" as it is said.
    if (before.ends_with("(a-)")) return true;
    return before.size() >= 3 && last == ')' && before[before.size() - 3] == '(' &&
           std::islower(static_cast<unsigned char>(before[before.size() - 2])) != 0;
}

// A lone "A" is a letter unless it opens a sentence before a word that an article may stand before.
bool isLetterA(std::string_view before, std::string_view after) {
    if (!after.starts_with(' ') || after.size() < 2 || !isLetter(after[1])) return true;
    after.remove_prefix(1);
    const std::string_view next = after.substr(0, std::ranges::find_if_not(after, isLetter) - after.begin());
    if (!std::islower(static_cast<unsigned char>(next.front()))) return true;
    return !startsSentence(before) || std::ranges::find(afterTheLetter, next) != afterTheLetter.end();
}

// Words that a synthesiser joins to an "a" after them, as "of a" and "at a", whatever the letter's case.
constexpr std::array<std::string_view, 5> joinedToAnA{"of", "at", "for", "than", "was"};

// An invisible separator keeps the letters from such a word, which it cannot then join to them.
std::string apartFromWordBefore(std::string_view before, std::string letters) {
    while (before.ends_with(' ')) before.remove_suffix(1);
    const auto start = std::ranges::find_if_not(before.rbegin(), before.rend(), isLetter).base();
    const std::string_view word = before.substr(static_cast<std::size_t>(start - before.begin()));
    const bool isJoined = std::ranges::any_of(joinedToAnA, [word](std::string_view joined) {
        return word.size() == joined.size() &&
               std::equal(word.begin(), word.end(), joined.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
    const bool isA = letters.starts_with('A') || letters.starts_with('a');
    return isA && isJoined ? "\u2063" + letters : letters;
}

// "A-": the dash keeps a synthesiser from saying the letter as the article, before a word or a bracket.
std::string letterA(std::string_view after) {
    return !after.empty() && (after.front() == ' ' || after.front() == '(' || after.front() == ')') ? "A-"
                                                                                                    : "A";
}

// Words that no article stands before, so that a small "a" before them is a letter: "where a is at least 1",
// "a in y equals".
constexpr std::array<std::string_view, 9> afterTheSmallLetter{
    "is", "and", "or", "equals", "when", "in", "are", "has", "was",
};

// A small "a" that names a length, a vector or a part, said "a-" as a letter: "(a)", "by a (so right",
// "here a and b"; "a.b" from a formula is said as letters already.
bool isSmallLetterA(std::string_view before, std::string_view after) {
    if (before.size() >= 2 && before.back() == '.' && isLetter(before[before.size() - 2])) return false;
    if (after.empty()) return true;
    if (after.front() == ')' || after.starts_with(" (")) return true;
    // Before a stop or a comma, as in "the angles are a, b and c", where no article can stand.
    if (std::string_view(",;:?!").find(after.front()) != std::string_view::npos) return true;
    if (after.front() == '.') return after.size() == 1 || !isLetter(after[1]);
    if (!after.starts_with(' ')) return false;
    after.remove_prefix(1);
    const std::string_view next = after.substr(0, std::ranges::find_if_not(after, isLetter) - after.begin());
    return std::ranges::find(afterTheSmallLetter, next) != afterTheSmallLetter.end();
}

constexpr std::array<Shortening, 9> unitWords{{
    {"mm", "millimetre", "millimetres"},
    {"cm", "centimetre", "centimetres"},
    {"km", "kilometre", "kilometres"},
    {"mg", "milligram", "milligrams"},
    {"kg", "kilogram", "kilograms"},
    {"ml", "millilitre", "millilitres"},
    // A letter alone is a unit only after its number: elsewhere it may be a part's letter or a variable.
    {"m", "metre", "metres"},
    {"g", "gram", "grams"},
    {"l", "litre", "litres"},
}};

// Time cut short, as in "1 hour and 15 mins", which a synthesiser says as it is written. Only after a number
// is such a word a unit.
constexpr std::array<Shortening, 6> timeWords{{
    {"min", "minute", "minutes"},
    {"mins", "minute", "minutes"},
    {"hr", "hour", "hours"},
    {"hrs", "hour", "hours"},
    {"sec", "second", "seconds"},
    {"secs", "second", "seconds"},
}};

// The number that a word follows, past one space, as in "12 cm"; empty where none stands there.
std::string_view numberBefore(std::string_view before) {
    if (!before.ends_with(' ')) return {};
    before.remove_suffix(1);
    const auto start = before.find_last_not_of("0123456789.,");
    const std::string_view number = before.substr(start == std::string_view::npos ? 0 : start + 1);
    if (number.empty() || !isDigit(number.back())) return {};
    if (start != std::string_view::npos && isLetter(before[start])) return {};
    return number;
}

std::string unitSaid(std::string_view word, std::string_view before, bool isUnitAlone) {
    const std::string_view number = numberBefore(before);
    const auto time = std::ranges::find(timeWords, word, &Shortening::shortened);
    if (time != timeWords.end()) return number.empty() ? "" : std::string(time->wordsAfter(number));
    const auto unit = std::ranges::find(unitWords, word, &Shortening::shortened);
    if (unit == unitWords.end()) return {};
    if (word.size() == 1 && number.empty() && !isUnitAlone) return {};
    return std::string(unit->wordsAfter(number));
}

// "56,146,596": a whole number in its groups of three, as a synthesiser then says it as a number, however
// long. A sum of money is grouped from 1,000, as a price is written; any other number from 10,000.
std::string grouped(std::string_view digits, std::size_t least) {
    if (digits.size() < least) return std::string(digits);
    std::string result;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) result += ',';
        result += digits[at];
    }
    return result;
}

constexpr std::size_t moneyGroupedFrom = 4;
constexpr std::size_t numberGroupedFrom = 5;

// "£3.50" as "3 pounds 50" and "£24.08" as "24 pounds 8 pence", as a teacher says them; "£P" as "P pounds".
std::pair<std::string, std::size_t> moneySaid(std::string_view text) {
    // Commas between the thousands, as in "£12,000", but not one that ends the amount.
    std::size_t digitsEnd = 0;
    while (digitsEnd < text.size() &&
           (isDigit(text[digitsEnd]) || (text[digitsEnd] == ',' && digitsEnd > 0 &&
                                         digitsEnd + 1 < text.size() && isDigit(text[digitsEnd + 1]))))
        ++digitsEnd;
    const std::string_view written = text.substr(0, digitsEnd);
    const bool isGrouped = written.find(',') != std::string_view::npos;
    const std::string pounds = isGrouped ? std::string(written) : grouped(written, moneyGroupedFrom);
    if (pounds.empty()) {
        const std::size_t letters = std::ranges::find_if_not(text, isLetter) - text.begin();
        if (letters == 0) return {"pounds", 0};
        return {std::string(text.substr(0, letters)) + " pounds", letters};
    }
    std::string said = std::string(pounds) + (pounds == "1" ? " pound" : " pounds");
    const std::string_view rest = text.substr(written.size());
    const bool hasPence = rest.size() >= 3 && rest[0] == '.' && isDigit(rest[1]) && isDigit(rest[2]) &&
                          (rest.size() == 3 || !isDigit(rest[3]));
    if (!hasPence && rest.size() >= 2 && rest[0] == '.' && isDigit(rest[1])) {
        // Not pence, as "£2.5" or "£0.125" in a working: the pounds with their decimals.
        const std::size_t end = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
        return {pounds + std::string(rest.substr(0, end)) + " pounds", written.size() + end};
    }
    if (!hasPence) return {said, written.size()};
    const int count = (rest[1] - '0') * 10 + (rest[2] - '0');
    if (count == 0) return {said, written.size() + 3};
    const std::string penceCount = std::to_string(count);
    const std::string inPence = penceCount + " " + std::string(pence.wordsAfter(penceCount));
    if (pounds == "0") return {inPence, written.size() + 3};
    return {said + " " + (count < 10 ? inPence : penceCount), written.size() + 3};
}

bool isSmall(char character) {
    return std::islower(static_cast<unsigned char>(character)) != 0;
}

}  // namespace

std::string startingSentence(std::string_view words) {
    if (words.empty() || !isSmall(words.front())) return std::string(words);
    const std::size_t letters = std::ranges::find_if_not(words, isLetter) - words.begin();
    if (letters == 1) return "\u2063" + std::string(words);
    std::string started(words);
    started.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(started.front())));
    return started;
}

std::string withSentencesApart(std::string_view said) {
    std::string result;
    result.reserve(said.size());
    for (std::size_t at = 0; at < said.size();) {
        const std::size_t stop = said.find_first_of(".?!", at);
        const bool endsSentence = stop != std::string_view::npos && stop + 2 < said.size() &&
                                  said[stop + 1] == ' ' && isSmall(said[stop + 2]);
        const std::size_t next = stop == std::string_view::npos ? said.size() : stop + 2;
        result += said.substr(at, std::min(next, said.size()) - at);
        if (!endsSentence) {
            at = next;
            continue;
        }
        const std::size_t wordEnd = std::min(said.find(' ', next), said.size());
        result += startingSentence(said.substr(next, wordEnd - next));
        at = wordEnd;
    }
    return result;
}

std::string withWordsSaid(std::string_view said, bool isWordAlone) {
    constexpr std::string_view pound = "£";
    std::string result;
    result.reserve(said.size() + said.size() / 8);
    for (std::size_t at = 0; at < said.size();) {
        const std::string_view rest = said.substr(at);
        if (rest.starts_with(pound)) {
            const auto [money, length] = moneySaid(rest.substr(pound.size()));
            result += money;
            at += pound.size() + length;
            continue;
        }
        // A whole number, not the decimals after a point, nor a number that the page groups itself.
        const char before = result.empty() ? ' ' : result.back();
        const bool startsNumber =
            isDigit(rest.front()) && !isDigit(before) && !isLetter(before) && before != '.' && before != ',';
        if (startsNumber) {
            const std::size_t length = std::ranges::find_if_not(rest, isDigit) - rest.begin();
            const bool isGroupedAlready =
                length + 1 < rest.size() && rest[length] == ',' && isDigit(rest[length + 1]);
            result += isGroupedAlready ? std::string(rest.substr(0, length))
                                       : grouped(rest.substr(0, length), numberGroupedFrom);
            at += length;
            continue;
        }
        if (!isLetter(rest.front()) || (!result.empty() && isLetter(result.back()))) {
            result += rest.front();
            ++at;
            continue;
        }
        const std::size_t length = std::ranges::find_if_not(rest, isLetter) - rest.begin();
        const std::string_view word = rest.substr(0, length);
        const std::string_view after = rest.substr(length);
        at += length;
        // A word joined to a number or a letter by a sign of its own, as "km/h" or "x²", is said whole.
        if (!after.empty() && (isDigit(after.front()) || after.front() == '\'' || after.front() == '_')) {
            result += word;
            continue;
        }
        if (word.size() > 1 && isCapitals(word) &&
            std::ranges::find(capitalWords, word) == capitalWords.end()) {
            result += apartFromWordBefore(result, asLetters(word));
            continue;
        }
        if (word == "A" && isLetterA(result, after)) {
            result += apartFromWordBefore(result, letterA(after));
            continue;
        }
        if (word == "a" && (after.starts_with('-') || isSmallLetterA(result, after))) {
            result += apartFromWordBefore(result, after.starts_with('-') ? "a" : "a-");
            continue;
        }
        // "the nth term", as a teacher says it: a synthesiser spells it out as "N T H".
        if (word == "nth") {
            result += "enth";
            continue;
        }
        const std::string unit = unitSaid(word, result, isWordAlone && result.empty() && after.empty());
        result += unit.empty() ? std::string(word) : unit;
    }
    return result;
}

}  // namespace tickmark
