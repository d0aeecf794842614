// The QML items that paint a typeset page. SheetView and NotesView put the page's controls over them.
#pragma once

#include <QVariantList>
#include <map>
#include <memory>

#include "sheet/attempt.h"
#include "ui/painted_items.h"
#include "ui/typeset/drawing.h"

namespace tickmark {

// Its colour is the page's accent.
class PageCanvas : public PaintedItem {
    Q_OBJECT
    // Each a map of name, kind, bounds, description, fontSize and order, in reading order. The order puts
    // readings and inputs together as they are read: an input's is a multiple of inputOrder.
    Q_PROPERTY(QVariantList readings MEMBER readings_ NOTIFY laidOut)

public:
    PageCanvas();
    void paint(QPainter* painter) override { page_.paint(*painter); }
    // Puts the items of the parent that have an order into that order, which is the one a screen reader
    // walks.
    Q_INVOKABLE static void arrange(QQuickItem* parent);

signals:
    void laidOut();

protected:
    static constexpr int inputOrder = 1000;

    virtual typeset::Drawing layOut() = 0;
    void refresh();
    void componentComplete() override;

    static QVariantMap describe(const typeset::Control& control);

private:
    typeset::Drawing page_;
    QVariantList readings_;
};

class SheetCanvas : public PageCanvas {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<tickmark::Attempt> attempt MEMBER attempt_ NOTIFY attemptChanged)
    // An attempt sends no signals, so whoever checks it says so here.
    Q_PROPERTY(bool marked MEMBER marked_ NOTIFY markedChanged)
    // Each as a reading is, with its order, and with the words that it depends on as its "context". A part's
    // options come as one group, of kind "options" or "points", which is named by their question and holds
    // them in its list "options".
    Q_PROPERTY(QVariantList inputs MEMBER inputs_ NOTIFY inputsChanged)
    // By name: a map of text, chosen and revealed.
    Q_PROPERTY(QVariantMap entries READ entries NOTIFY entriesChanged)

public:
    SheetCanvas();

    // What the box lets in of a text.
    Q_INVOKABLE QString admit(const QString& box, const QString& text) const;
    Q_INVOKABLE void type(const QString& box, const QString& text);
    Q_INVOKABLE void press(const QString& name);

signals:
    void attemptChanged();
    void markedChanged();
    void inputsChanged();
    void entriesChanged();

private:
    typeset::Drawing layOut() override;
    QVariantMap entries() const;
    // By the name of each input, in reading order: its part's question, unless its name says it, and the
    // words that Tab passes by on its way there, as the values given above it, so that Tab alone is enough.
    static std::map<QString, QString> wordsDependedOn(const std::vector<typeset::Control>& controls);

    std::shared_ptr<Attempt> attempt_;
    bool marked_ = false;
    QVariantList inputs_;
};

// One moment of an attempt's animation.
class AnimationCanvas : public PageCanvas {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<tickmark::Attempt> attempt MEMBER attempt_ NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY progressChanged)
    Q_PROPERTY(double seconds MEMBER seconds_ NOTIFY laidOut)

public:
    AnimationCanvas();

signals:
    void progressChanged();

private:
    typeset::Drawing layOut() override;

    std::shared_ptr<Attempt> attempt_;
    QString name_;
    double progress_ = 0;
    double seconds_ = 0;
};

// Paints the stretch of the notes that it lies over. Its implicit height is that of the whole.
class NotesCanvas : public PageCanvas {
    Q_OBJECT
    Q_PROPERTY(QString panel MEMBER panel_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY laidOut)

public:
    NotesCanvas();
    void paint(QPainter* painter) override;

private:
    typeset::Drawing layOut() override;

    QString panel_;
    QString title_;
};

}  // namespace tickmark
