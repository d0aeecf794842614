/*
 * Strips control and format characters from what is entered, then leaves the verdict to the
 * regular expression. Text equal to `written_` skips the stripping but is still validated.
 */
#include "ui/character_set.h"

#include <algorithm>

namespace tickmark {
namespace {

bool isInvisible(char32_t character) {
    const auto category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

QString visible(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        // A surrogate without its partner is judged alone, and kept.
        const char32_t character = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (!isInvisible(character)) kept += text.sliced(at, width);
        at += width;
    }
    return kept;
}

}  // namespace

QValidator::State CharacterSet::validate(QString& input, int& position) const {
    if (visibleOnly_ && input != written_) {
        // Each side of the cursor is stripped separately to find its new place: with "a", a tab
        // and "b", a cursor at 2 moves to 1.
        const qsizetype cursor = std::clamp<qsizetype>(position, 0, input.size());
        const QString before = visible(QStringView(input).first(cursor));
        input = before + visible(QStringView(input).sliced(cursor));
        position = static_cast<int>(before.size());
    }
    return QRegularExpressionValidator::validate(input, position);
}

}  // namespace tickmark
