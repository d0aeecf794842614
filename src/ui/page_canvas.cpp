/*
 * Turns a typeset page into something QML can paint, read out and fill in. When a property that
 * shapes the page changes, refresh asks the subclass's layOut for a new drawing, lists the
 * controls without a name as readings, emits laidOut and asks for a repaint. SheetCanvas also
 * turns the named controls into inputs, and QML sends answers back through type and press into the
 * shared Attempt. The entries are worked out from that Attempt at each read, so a change to it
 * must be followed by a signal from here.
 */
#include "ui/page_canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <map>

#include "notes/notes.h"
#include "sheet/spoken_words.h"
#include "ui/typeset/layout.h"

namespace tickmark {

PageCanvas::PageCanvas() {
    connect(this, &PaintedItem::changed, this, &PageCanvas::refresh);
}

void PageCanvas::componentComplete() {
    // The base class has to run first: it marks the component as complete, and refresh does
    // nothing until then.
    PaintedItem::componentComplete();
    refresh();
}

void PageCanvas::refresh() {
    // QML sets the initial properties one at a time, and each would otherwise lay out a page that
    // is only half described.
    if (!isComponentComplete()) return;
    // SheetCanvas emits signals from within layOut, while page_ and readings_ are still those of
    // the last page; both are new by the time of laidOut.
    page_ = layOut();
    readings_.clear();
    // Each reading is placed among the inputs by an order that marking does not change for them.
    int inputsBefore = 0;
    int readingsSince = 0;
    for (const typeset::Control& control : page_.controls) {
        if (!control.name.isEmpty()) {
            ++inputsBefore;
            readingsSince = 0;
            continue;
        }
        // Left out before readingsSince counts it, so that a tick shifts no other reading's order.
        if (control.kind == typeset::Control::Kind::Tick) continue;
        QVariantMap reading = describe(control);
        // Half a step before the input that follows: readings ahead of the first input get -500,
        // -499 and so on, that input gets 0, and those after it 500, 501. A run has room for 500
        // before it would meet the next input.
        reading["order"] = inputOrder * inputsBefore - inputOrder / 2 + readingsSince++;
        readings_ << reading;
    }
    emit laidOut();
    update();
}

void PageCanvas::arrange(QQuickItem* parent) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : parent->childItems()) {
        if (child->property("order").isValid()) items << child;
    }
    std::ranges::stable_sort(items, {},
                             [](const QQuickItem* item) { return item->property("order").toInt(); });
    // Each item goes directly above the one before it, so the later ones are also painted over the
    // earlier.
    for (qsizetype index = 1; index < items.size(); ++index) items[index]->stackAfter(items[index - 1]);
}

QVariantMap PageCanvas::describe(const typeset::Control& control) {
    // Looked up by the value of Kind, so the words must stand in the order of its enumerators;
    // at() throws for a value beyond the list.
    constexpr std::array kinds{"box",     "option",  "point", "stepButton", "animation",
                               "picture", "reading", "tick",  "heading"};
    return {{"kind", kinds.at(static_cast<std::size_t>(control.kind))},
            {"name", control.name},
            {"bounds", control.bounds},
            {"description", control.description},
            {"fontSize", control.fontSize},
            {"details", control.details}};
}

// The first pass joins the pieces of each part's question, so that the second can find it by part.
// The second gathers the unnamed controls' descriptions in passed until an input takes them.
std::map<QString, QString> SheetCanvas::wordsDependedOn(const std::vector<typeset::Control>& controls) {
    std::map<int, QString> questions;
    for (const typeset::Control& control : controls) {
        if (control.asks && control.part >= 0 && control.name.isEmpty()) {
            QString& question = questions[control.part];
            question += (question.isEmpty() ? "" : " ") + control.description;
        }
    }
    std::map<QString, QString> contexts;
    QStringList passed;  // since the last input, as Tab passes them by
    for (const typeset::Control& control : controls) {
        if (control.name.isEmpty()) {
            if (control.kind != typeset::Control::Kind::Tick && !control.description.isEmpty())
                passed << control.description;
            continue;
        }
        // A button that builds a picture says what it has built, press by press: the words go on to what
        // comes after it.
        QString& context = contexts[control.name];
        // The entry made above must exist even when it stays empty, as layOut looks up each named
        // control with at().
        if (control.kind == typeset::Control::Kind::StepButton) continue;
        const auto says = [&](const QString& words) {
            return control.description.contains(words) || control.question.contains(words);
        };
        QStringList words;
        // Its part's question, unless its name says it already.
        const auto question = questions.find(control.part);
        if (question != questions.end() && !says(question->second)) words << question->second;
        for (const QString& each : passed) {
            if (!says(each) && !words.contains(each)) words << each;
        }
        // With these spent, a second option straight after the first has at most its part's
        // question as context.
        passed.clear();
        // Each as a sentence of its own, as a key's entries end with none, begun so that a synthesiser hears
        // it start: "proportional to x. x is 3" would run on.
        for (QString& each : words) {
            // "x is 3" becomes "x is 3.", while "What is x?" keeps its own ending.
            if (!each.endsWith('.') && !each.endsWith('?') && !each.endsWith(':')) each += '.';
            each = QString::fromStdString(startingSentence(each.toStdString()));
        }
        context = words.join(" ");
    }
    return contexts;
}

SheetCanvas::SheetCanvas() {
    connect(this, &SheetCanvas::attemptChanged, this, &SheetCanvas::refresh);
    // The drawing takes its marking from the attempt and not from marked_, so this signal is the
    // cue to look there again.
    connect(this, &SheetCanvas::markedChanged, this, &SheetCanvas::refresh);
}

typeset::Drawing SheetCanvas::layOut() {
    typeset::Drawing page;
    if (attempt_)
        page = typeset::layOutQuestion(
            {&attempt_->sheet(), color_, attempt_->marking(), &attempt_->answers()}, size());

    // A part's cards or points are one item, a group named by their question, which holds them in order.
    QVariantList inputs;
    // Counts options within a group too, as refresh does, so that the two orders agree: after
    // three options at 0, 1000 and 2000, the next reading gets 2500.
    int count = 0;
    const std::map<QString, QString> contexts = wordsDependedOn(page.controls);
    for (const typeset::Control& control : page.controls) {
        if (control.name.isEmpty()) continue;
        QVariantMap input = describe(control);
        input["order"] = inputOrder * count++;
        input["context"] = contexts.at(control.name);
        const auto option = attempt_->sheet().findOption(control.name.toStdString());
        if (!option) {
            inputs << input;
            continue;
        }
        input["toggles"] = option.part->takesSeveral();
        // Moved from the page's coordinates to the option's own: with bounds at (100, 200), a
        // badge at (110, 205) goes to (10, 5).
        input["badge"] = typeset::badgeOn(control.bounds).translated(-control.bounds.topLeft());
        const QString kind = input["kind"].toString() + "s";
        const int part = option.part->index();
        QVariantMap group = inputs.isEmpty() ? QVariantMap() : inputs.back().toMap();
        // Only neighbours are joined: an option enters the last group if kind and part both match.
        // Otherwise a new group starts, and the empty place appended here is filled by it below.
        if (group.value("kind") != kind || group.value("part") != part) {
            group = {{"kind", kind},
                     {"part", part},
                     {"name", control.question},
                     {"order", input["order"]},
                     {"bounds", control.bounds}};
            inputs << QVariant();
        }
        if (group["context"].toString().isEmpty()) group["context"] = input["context"];
        group["bounds"] = group["bounds"].toRectF().united(control.bounds);
        group["options"] = group["options"].toList() << input;
        inputs.back() = group;
    }
    // Marking moves nothing, so the items that the student has filled in are kept.
    if (inputs != inputs_) {
        // Emptied and announced first, so that the new entries are heard of while no old input is
        // listed, whose name a new attempt may lack.
        inputs_.clear();
        emit inputsChanged();
        emit entriesChanged();
        inputs_ = inputs;
        emit inputsChanged();
    } else {
        emit entriesChanged();
    }
    return page;
}

QVariantMap SheetCanvas::entries() const {
    QVariantMap entries;
    if (!attempt_) return entries;
    const Answers& answers = attempt_->answers();
    for (const Part& part : attempt_->sheet().parts()) {
        // Without a marking there is no verdict: nothing is revealed, and a stepper says only what
        // it has built.
        const Verdict* verdict =
            attempt_->marking() ? &attempt_->marking()->verdicts.at(part.index()) : nullptr;
        const bool reveals = verdict && verdict->reveals;
        for (const Box& box : part.boxes()) {
            entries[box.name.c_str()] =
                QVariantMap{{"text", QString::fromStdString(std::string(answers.text(box.name)))},
                            {"verdict", verdict ? typeset::verdictWords(part, *verdict, box) : QString()}};
        }
        for (const Option& option : part.offered()) {
            const bool chosen = answers.isChosen(option.name);
            entries[option.name.c_str()] = QVariantMap{
                {"chosen", chosen},
                {"revealed", reveals && part.isRightOption(option.name)},
                {"verdict", verdict ? typeset::verdictWords(part, *verdict, option, answers) : QString()}};
        }
        // What the button has built so far, so that each press is heard.
        for (const Stepper& stepper : part.steppers()) {
            const int state = stepper.stateAfter(answers.pressesOf(stepper.name));
            const QString built =
                QString::fromStdString(spokenText(stepper.picture(state).description)) + ".";
            // "A square." becomes " Yours is a square.", ready to follow the verdict's words.
            const QString yours = " Yours is " + built.left(1).toLower() + built.mid(1);
            entries[stepper.name.c_str()] = QVariantMap{
                {"verdict", verdict ? typeset::verdictWords(part, *verdict, stepper) + yours : built}};
        }
    }
    return entries;
}

// Needs an attempt to be set, as type and press do; entries and layOut manage without one.
QString SheetCanvas::admit(const QString& box, const QString& text) const {
    return QString::fromStdString(
        attempt_->sheet().findBox(box.toStdString()).input->admit(text.toStdString()));
}

void SheetCanvas::type(const QString& box, const QString& text) {
    attempt_->type(box.toStdString(), text.toStdString());
    emit entriesChanged();
}

void SheetCanvas::press(const QString& name) {
    if (marked_) return;  // a marked answer can still be reached, to hear what became of it, but not changed
    attempt_->press(name.toStdString());
    // A step button changes the picture on the page, so the page is laid out again. Both branches
    // of layOut that compare the inputs emit entriesChanged, so it is not emitted here.
    if (attempt_->sheet().findStepper(name.toStdString())) {
        refresh();
    } else {
        emit entriesChanged();
    }
}

AnimationCanvas::AnimationCanvas() {
    connect(this, &AnimationCanvas::progressChanged, this, &AnimationCanvas::refresh);
}

typeset::Drawing AnimationCanvas::layOut() {
    const Animation* film = attempt_ ? attempt_->sheet().findAnimation(name_.toStdString()) : nullptr;
    if (!film) return {};
    typeset::Drawing picture = typeset::layOutFigure({&attempt_->sheet(), color_}, film->frame(progress_));
    setImplicitSize(picture.width, picture.descent);
    // Announced by laidOut, which refresh emits once this has returned.
    seconds_ = film->seconds;
    return picture;
}

NotesCanvas::NotesCanvas() {
    // The height is not watched, as layOut itself sets the implicit one. A change of y needs no
    // new layout, since the drawing holds the whole of the notes.
    connect(this, &QQuickItem::widthChanged, this, &NotesCanvas::refresh);
    connect(this, &QQuickItem::yChanged, this, [this] { update(); });
}

void NotesCanvas::paint(QPainter* painter) {
    // With the item at a y of 300, what lies 300 down the notes is painted at its top edge.
    painter->translate(0, -y());
    PageCanvas::paint(painter);
}

typeset::Drawing NotesCanvas::layOut() {
    typeset::Drawing page;
    title_.clear();
    if (!panel_.isEmpty() && width() > 0) {
        const Notes notes = readNotes(panel_.toStdString());
        title_ = QString::fromStdString(plainText(notes.title));
        page = typeset::layOutNotes({&notes.page, color_}, width());
    }
    // A descent of 840.3 gives a height of 843.
    setImplicitHeight(std::ceil(page.descent) + 2);
    return page;
}

}  // namespace tickmark
