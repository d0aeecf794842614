/*
 * Keeps the set of ticked ids for one tier and mode. openFor sets both and must come first, toggle
 * changes the set, and begin hands it on with its pairs completed.
 */
#include "menu/selection_panel.h"

#include "menu/choosing.h"
#include "shell/text.h"

namespace tickmark {

void SelectionPanel::openFor(Tier tier, TestMode mode) {
    tier_ = tier;
    mode_ = mode;
    ticked_.clear();
    // The signals go out before the panel opens, so that it shows the new tier's list with nothing
    // ticked.
    emit opened();
    emit tickedChanged();
    open();
}

void SelectionPanel::toggle(int id) {
    // erase gives 0 for an id that wasn't ticked, and only then is it inserted.
    if (!ticked_.erase(id)) ticked_.insert(id);
    emit tickedChanged();
}

void SelectionPanel::begin() {
    const std::vector<int> ids = tickedQuestions(tier_, ticked_);
    qCDebug(trace) << ids;
    if (!ids.empty()) panel.vanish();
    emit begun(mode_, ids);
}

QString SelectionPanel::name() const {
    return (revision() ? "revise" : "designtest") + toQt(tierName(tier_)).toLower();
}

QVariantList SelectionPanel::units() const {
    QVariantList units;
    for (const Unit& unit : unitsOf(tier_)) {
        QVariantList questions;
        for (const Question& question : unit.questions)
            questions << QVariantMap{{"id", question.id}, {"topic", toQt(question.topic)}};
        units << QVariantMap{
            {"number", unit.number}, {"title", toQt(unitTitle(unit))}, {"questions", questions}};
    }
    return units;
}

// Counts what would be asked, not the ticks: one ticked part of a pair counts as 2.
int SelectionPanel::length() const {
    return static_cast<int>(tickedQuestions(tier_, ticked_).size());
}

}  // namespace tickmark
