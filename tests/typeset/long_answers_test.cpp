// A box is as wide as its usual answers, but a student may type more: a followed decimal to any number of
// places, with its minus. However long, what she typed shows from its first character once the keyboard has
// left the box, and on the marked page too, where it shrinks to fit if it can; so a minus is never lost off
// the left, where a negative would look positive.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "app/preview.h"
#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "ui/theme.h"
#include "units/questions.h"

namespace tickmark {
namespace {

std::vector<QQuickItem*> within(QQuickItem& item) {
    std::vector<QQuickItem*> items{&item};
    for (QQuickItem* child : item.childItems()) std::ranges::copy(within(*child), std::back_inserter(items));
    return items;
}

// The box's model answer made longer at both ends, as far as the box lets it in: "-0.5" as "-0.53333",
// "12" as "-12.3333".
std::string longerThanItsKey(const Box& box) {
    std::string longer = box.key.starts_with('-') ? box.key : "-" + box.key;
    longer += box.key.find('.') == std::string::npos ? ".3333" : "3333";
    return box.admit(longer);
}

// Where each box of the window, but the one that the keyboard is in, shows the first character of its text,
// from the left of its room, and at what size: a failure for each that shows it out of sight or too small.
std::vector<std::string> hiddenStarts(QQuickWindow& window, const std::string& about) {
    std::vector<std::string> faults;
    for (QQuickItem* item : within(*window.contentItem())) {
        if (!item->inherits("QQuickTextInput") || item->hasActiveFocus() || !item->isVisible()) continue;
        if (item->property("text").toString().isEmpty()) continue;
        QRectF first;
        QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
        const int size = item->property("font").value<QFont>().pixelSize();
        if (first.left() < -0.5 || size < Theme::smallText)
            faults.push_back(fmt::format(
                "{} {}: \"{}\" starts at {:.1f} px, at {} px", about, item->objectName().toStdString(),
                item->property("text").toString().toStdString(), first.left(), size));
    }
    return faults;
}

TEST(LongAnswers, ShowFromTheirFirstCharacterTypedAndMarked) {
    Preview preview;
    std::vector<std::string> faults;
    for (const Question* question : inspect::questionsMatching("")) {
        for (const std::uint64_t seed : {3, 161}) {
            Draw draw(seed);
            auto attempt = std::make_shared<Attempt>(setQuestionAlone(*question, draw));
            Actions typed;
            for (const Part& part : attempt->sheet().parts()) {
                for (const Box& box : part.boxes()) typed.type.emplace_back(box.name, longerThanItsKey(box));
            }
            attempt->perform(typed);
            const std::string about = fmt::format("{} --seed {}", questionName(*question), seed);
            preview.showAttempt(*question, attempt);
            std::ranges::move(hiddenStarts(preview.window(), about + " typed"), std::back_inserter(faults));
            attempt->check();
            preview.showAttempt(*question, attempt);
            std::ranges::move(hiddenStarts(preview.window(), about + " marked"), std::back_inserter(faults));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace tickmark
