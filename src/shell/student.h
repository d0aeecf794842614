#pragma once

#include <QString>
#include <optional>

namespace tickmark {

// Who is logged in: every later request carries both numbers.
struct Student {
    qint64 id;
    int school;
};

// The one reason for which the service refuses a well-formed account.
constexpr auto userIdTaken = "That user ID may already be taken at your school: try another.";

// What a registration refused as taken is told. The service would have let in the account's own password, so
// the user ID is someone else's, or the student's own from a try whose answer never came, which may have
// made it with the password given then. Nothing names any account but the one that she typed.
struct TakenWords {
    QString line;
    QString hint;
};
enum class EarlierTry {
    Unknown,     // this window knows of none: another window, or a student before her, may have tried
    Unanswered,  // from this form, with this school and user ID, and its answer never came
};
inline TakenWords takenWords(EarlierTry earlier) {
    constexpr auto taken = "This user ID is taken.";
    if (earlier == EarlierTry::Unanswered) {
        return {
            taken,
            "Your last try had no answer, but it may have made this account: press Back and log in with the "
            "password you gave then. If the user ID is not yours, choose another."};
    }
    return {
        taken,
        "If you tried before and had no answer, that try may have made it: press Back and log in with the "
        "password you gave then. If the user ID is not yours, choose another."};
}

inline int schoolCode(const QString& schoolName) {
    return schoolName.contains("marrowvale", Qt::CaseInsensitive) ? 1 : 2;
}

// Only a positive whole number is a student id.
inline std::optional<qint64> readStudentId(const QString& text) {
    const qint64 id = text.toLongLong();
    return id > 0 ? std::optional(id) : std::nullopt;
}

}  // namespace tickmark
