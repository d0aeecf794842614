#include "shell/web_client.h"

#include <QUuid>

namespace tickmark {

QByteArray encodeForm(const Form& form) {
    QByteArrayList pairs;
    for (const auto& [name, value] : form.asKeyValueRange())
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

Form decodeForm(const QByteArray& body) {
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Form form;
    for (const QByteArray& pair : body.trimmed().split('&')) {
        const qsizetype equals = pair.indexOf('=');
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
    if (fields != fields_) {
        fields_ = fields;
        key_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    Form keyed = fields;
    keyed["writekey"] = key_;
    return keyed;
}

}  // namespace tickmark
