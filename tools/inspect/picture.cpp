/*
 * Puts a question, a notes panel or a numbered screen in a preview, and can save the result as an
 * image. The subject's prefix picks the route: a subject with neither prefix is looked up as a
 * question, whose attempt is filled in and marked before the preview gets it. A whole notes panel
 * is instead laid out and painted straight onto an image, with no window. An unknown panel, screen
 * or entry, or a file that will not save, ends in an exception.
 */
#include "inspect/picture.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include "app/preview.h"
#include "inspect/contents.h"
#include "notes/notes.h"
#include "sheet/attempt.h"
#include "shell/shell.h"
#include "ui/theme.h"
#include "ui/typeset/layout.h"
#include "units/questions.h"

namespace tickmark::inspect {

Actions wrongActions(const Sheet& sheet) {
    Actions actions;
    for (const Part& part : sheet.parts()) {
        // The count of entries runs on from part to part, so the boxes get 61, 63, 65 and so on,
        // no two alike.
        for (const Box& box : part.boxes())
            actions.type.emplace_back(box.name, std::to_string(61 + 2 * actions.type.size()));
        // The first option that is not right is pressed and the rest are passed over, so a part
        // gets one press at most.
        for (const Option& option : part.offered()) {
            if (part.isRightOption(option.name)) continue;
            actions.press.push_back(option.name);
            break;
        }
    }
    return actions;
}

namespace {

std::shared_ptr<Attempt> attemptFor(const Question& question, const PictureRequest& request) {
    Draw draw = request.draws.empty() ? Draw(request.seed) : Draw::scripted(request.draws);
    auto attempt = std::make_shared<Attempt>(setQuestionAlone(question, draw));
    draw.finish();
    if (request.answered == "right") attempt->perform(modelActions(attempt->sheet()));
    if (request.answered == "wrong") attempt->perform(wrongActions(attempt->sheet()));

    // These go in after the model or wrong actions, on the same attempt. An entry splits at its
    // first equals sign, so "a=b=c" types "b=c" in the box "a".
    Actions own{.press = request.press};
    for (const std::string& entry : request.type)
        own.type.emplace_back(entry.substr(0, entry.find('=')), entry.substr(entry.find('=') + 1));
    // What perform hands back are names that it could not place, and the first of them ends the
    // request before any marking.
    for (const std::string& name : attempt->perform(own))
        throw std::invalid_argument("the sheet has no " + name);
    if (!request.answered.empty() || !own.type.empty() || !own.press.empty()) attempt->check();
    return attempt;
}

const Question& questionOpening(std::string_view panel) {
    for (const Question* question : questionsMatching("")) {
        if (question->notesPanel == panel) return *question;
    }
    throw std::invalid_argument(fmt::format("there are no notes called {}", panel));
}

// Layout is in unscaled units and only the image's size is multiplied, so at scale 2 the margin of
// 24 takes 48 pixels. The notes must outlive the painting, as the layout is given a pointer to
// their page.
QImage wholeNotes(const Question& question, double scale) {
    constexpr qreal margin = 24;
    const Notes notes = readNotes(question.notesPanel);
    const typeset::Drawing page =
        typeset::layOutNotes({&notes.page, Theme::accent(question.unit->number)}, Theme::notesWidth);
    QImage image((QSizeF(Theme::notesWidth + 2 * margin, page.descent + 2 * margin) * scale).toSize(),
                 QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels, so the paper has to go down before the page.
    image.fill(Theme::paper);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(margin, margin);
    page.paint(painter);
    return image;
}

}  // namespace

void show(Preview& preview, const PictureRequest& request) {
    const std::string argument = request.subject.substr(request.subject.find(':') + 1);
    if (request.subject.starts_with("notes:")) return preview.showNotes(questionOpening(argument));
    if (request.subject.starts_with("screen:")) {
        // Text that gives no whole number becomes 0, which the range check below then refuses.
        const int number = readBareNumber(argument).toInt().value_or(0);
        if (number < 1 || number > screens::last)
            throw std::invalid_argument("there is no screen " + argument);
        return preview.showScreen(number);
    }
    const Question& question = questionCalled(request.subject);
    preview.showAttempt(question, attemptFor(question, request));
}

void takePicture(const PictureRequest& request) {
    QImage picture;
    // Asking for the whole matters only to notes; other subjects are still grabbed from the
    // window.
    if (request.whole && request.subject.starts_with("notes:")) {
        picture = wholeNotes(questionOpening(request.subject.substr(6)), request.scale);
    } else {
        Preview preview(request.scale);
        show(preview, request);
        picture = preview.window().grabWindow();
    }
    if (!picture.save(QString::fromStdString(request.file)))
        throw std::runtime_error("cannot write " + request.file);
}

}  // namespace tickmark::inspect
