#pragma once

#include <QObject>
#include <QVariantMap>
#include <functional>
#include <utility>
#include <vector>

namespace tickmark {

// What a box still needs so that a form can be sent.
constexpr auto needsFilling = "Please fill this in";

// The checks that a form makes before it is sent. A press that finds a box wanting says why beside it and
// sends the keyboard there, to the first one in reading order; each box says so until it is put right.
class FormCheck : public QObject {
    Q_OBJECT
    // What each wanting box needs, by the name of the form's property that it edits.
    Q_PROPERTY(QVariantMap wanting READ wanting NOTIFY changed)

public:
    // What the box needs, or nothing if it is fine.
    struct Rule {
        QString box;
        std::function<QString()> need;
    };
    explicit FormCheck(QObject* parent) : QObject(parent) {}
    // The rules go in the order in which the boxes are read.
    void require(std::vector<Rule> rules) { rules_ = std::move(rules); }
    // The rule that a box be filled.
    static Rule filled(const QString& box, const QString& text);

    // Whether the form may be sent.
    bool passes();
    // The form is new again, and says nothing until it is next pressed.
    void clear();
    QVariantMap wanting() const;

signals:
    // Any box of the form may have changed.
    void changed();
    void keyboardTo(const QString& box);

private:
    std::vector<Rule> rules_;
    bool pressed_ = false;
};

}  // namespace tickmark
