#pragma once

#include <QVariantList>

#include "menu/stored_marks.h"
#include "shell/screen.h"

namespace tickmark {

// Up to nine skills of a unit, each with its marks, its rating and a way to the question that trains it.
// It serves as a unit's summary page and as a skill page of the analysis.
class SkillsPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int page MEMBER page_ CONSTANT)
    Q_PROPERTY(int pages READ pages CONSTANT)
    // The names of the page buttons; empty where there is no such button.
    Q_PROPERTY(QString previousButton READ previousButton CONSTANT)
    Q_PROPERTY(QString nextButton READ nextButton CONSTANT)

public:
    // The screens that its buttons lead to.
    struct Links {
        std::optional<int> previous;
        std::optional<int> next;
        int back;
    };

    SkillsPage(Shell& owner, const Unit& unit, int page, SkillMarks marks, Links links);

    Q_INVOKABLE void practise(int skill) { leave(objectiveScreen(unit_, skill).value(), quick); }
    Q_INVOKABLE void turnBack() { turnTo(links_.previous.value()); }
    Q_INVOKABLE void turnOn() { turnTo(links_.next.value()); }

protected:
    virtual void turnTo(int screen) { leave(screen, quick); }

private:
    QVariantList rows() const;
    int pages() const { return pageCount(unit_); }
    QString previousButton() const;
    QString nextButton() const;

    const Unit& unit_;
    int page_;
    SkillMarks marks_;
    Links links_;
};

// The links of a page among its own unit's pages, which start on the given screen.
SkillsPage::Links linksWithinUnit(const Unit& unit, int page, int firstScreen, int back);

}  // namespace tickmark
