#pragma once

#include <QByteArray>

namespace tickmark {

// A skill list that starts with these marks, and goes on with enough zeros for any unit.
inline QByteArray skillList(const QByteArray& first = "0") {
    return "var1=" + first + QByteArray(",0").repeated(47);
}

}  // namespace tickmark
