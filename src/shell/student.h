#pragma once

#include <QString>
#include <optional>

namespace tickmark {

// Who is logged in: every later request carries both numbers.
struct Student {
    qint64 id;
    int school;
};

// What a registration gave whose answer never came, though it may have reached the service and made an
// account. It is kept in memory only, for as long as the window is open, until the student reaches an
// account.
struct UnansweredTry {
    QString school;
    QString userId;
    QString password;
    QString className;
    bool completing = false;  // it completed an account that the school made, and so made none
};

// The one reason for which the service refuses a well-formed account.
constexpr auto userIdTaken = "That user ID may already be taken at your school: try another.";

inline int schoolCode(const QString& schoolName) {
    return schoolName.contains("marrowvale", Qt::CaseInsensitive) ? 1 : 2;
}

// Only a positive whole number is a student id.
inline std::optional<qint64> readStudentId(const QString& text) {
    const qint64 id = text.toLongLong();
    return id > 0 ? std::optional(id) : std::nullopt;
}

}  // namespace tickmark
