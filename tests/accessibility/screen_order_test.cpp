// The screens' words in the order that a screen reader says them: each heading before what it heads, and a
// figure after what it is of.
#include <gmock/gmock.h>

#include <QQuickWindow>

#include "inspect/tree.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using inspect::AccessibleObject;

class ScreenOrder : public Driver {
protected:
    // The names of what is in sight, in the order that they are read.
    QStringList heard() const {
        QStringList names;
        for (const AccessibleObject& object : inspect::accessibleTree(application->window())) {
            if (!object.state.invisible && !object.name.isEmpty()) names << object.name;
        }
        return names;
    }
};

struct Step {
    const char* choice;
    const char* heading;
    const char* firstCard;
};

TEST_F(ScreenOrder, TheMenuSaysEachStepBeforeItsCards) {
    registerStudent();
    click("higher");
    for (const Step& step : {Step{"specific", "Choose your topics", "Data Handling"},
                             Step{"taketest", "Choose your test", "Random question"}}) {
        SCOPED_TRACE(step.heading);
        click(step.choice);
        const QStringList names = heard();
        const auto heading = names.indexOf(step.heading);
        ASSERT_GE(heading, 0);
        EXPECT_GT(names.indexOf(step.firstCard, heading), heading) << names.join(" | ").toStdString();
    }
}

TEST_F(ScreenOrder, TheAnalysisNamesEachStrandBeforeItsShare) {
    registerStudent();
    click({"higher", "summary"});
    const QStringList names = heard();
    for (const char* strand : {"Number", "Algebra", "Shape", "Data"}) {
        const QString told = QString("%1: 0%, 0 of ").arg(strand);
        EXPECT_TRUE(std::ranges::any_of(names, [&](const QString& name) { return name.startsWith(told); }))
            << names.join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace tickmark
