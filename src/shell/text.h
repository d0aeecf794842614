#pragma once

#include <QLoggingCategory>
#include <QString>
#include <optional>
#include <string_view>

namespace tickmark {

// The debug trace; QT_LOGGING_RULES=tickmark.debug=true turns it on.
Q_DECLARE_LOGGING_CATEGORY(trace)

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

// The whole number that a text from the service starts with.
std::optional<int> leadingInteger(const QString& text);

}  // namespace tickmark
