/*
 * Turns fields into a form-encoded body and back, and picks list items out of a reply. WriteKey
 * adds a key to the fields, the same one until their digest changes or is forgotten.
 */
#include "shell/web_client.h"

#include <QCryptographicHash>
#include <QUuid>

namespace tickmark {

QByteArray encodeForm(const Form& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form.asKeyValueRange())
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

Form decodeForm(const QByteArray& body) {
    // Pluses become spaces before the percent codes are decoded, so that "%2B" still gives a plus.
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Form form;
    for (const QByteArray& pair : body.trimmed().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // Splits at the first equals sign, so "a=b=c" gives "b=c"; a pair without a name is
        // skipped, and a repeated name keeps its last value.
        if (equals > 0) form.insert(decode(pair.first(equals)), decode(pair.sliced(equals + 1)));
    }
    return form;
}

std::optional<QStringList> Reply::items(qsizetype count) const {
    if (!variables.contains("var1")) return std::nullopt;
    const QStringList all = variables["var1"].split(',');
    return all.size() < count ? std::nullopt : std::optional(all.first(count));
}

Form WriteKey::keyed(const Form& fields) {
    if (digest_.isEmpty() || digestOf(fields) != digest_) {
        key_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Taken after the new key is set, because the key is part of what is digested.
        digest_ = digestOf(fields);
    }
    Form keyed = fields;
    keyed["writekey"] = key_;
    return keyed;
}

QByteArray WriteKey::digestOf(const Form& fields) const {
    // The key is new for each write, so it salts the digest too.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(key_.toUtf8());
    digest.addData(encodeForm(fields));
    return digest.result();
}

}  // namespace tickmark
