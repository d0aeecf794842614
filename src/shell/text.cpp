/*
 * Defines the trace's log category and reads leading whole numbers.
 */
#include "shell/text.h"

#include <charconv>

namespace tickmark {

Q_LOGGING_CATEGORY(trace, "tickmark", QtInfoMsg)

std::optional<int> leadingInteger(const QString& text) {
    QByteArray digits = text.trimmed().toLatin1();
    // from_chars takes a minus sign but no plus, so "+5" would otherwise give nothing.
    if (digits.startsWith('+')) digits.remove(0, 1);
    int value = 0;
    if (std::from_chars(digits.cbegin(), digits.cend(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace tickmark
