/*
 * Turns what the typesetting audits find, given as Qt string lists, into the Faults that the
 * command line prints. One check lays out a question's sheets for a range of seeds through
 * firstFaults; the other reads the question's notes panel, which takes no seed.
 */
#include "inspect/audit.h"

#include "inspect/named_points.h"
#include "notes/notes.h"
#include "ui/theme.h"
#include "ui/typeset/audit.h"

namespace tickmark::inspect {
namespace {

Faults listed(const QStringList& faults, const std::string& prefix = {}) {
    Faults result;
    for (const QString& fault : faults) result.push_back(prefix + fault.toStdString());
    return result;
}

}  // namespace

Faults auditLayout(const Question& question, Seeds seeds) {
    return firstFaults(question, seeds,
                       [](const Sheet& sheet) { return listed(typeset::auditQuestion(sheet)); });
}

Faults auditNotesOf(const Question& question) {
    // Made outside the try so that the handler can use it too: a panel that throws while being
    // read or audited gives one fault under its name.
    const std::string prefix = fmt::format("notes:{}: ", question.notesPanel);
    try {
        const Notes notes = readNotes(question.notesPanel);
        if (notes.title.empty()) return {prefix + "no title"};
        Faults faults = listed(typeset::auditNotes(notes.page, Theme::notesWidth), prefix);
        for (const std::string& fault : unletteredPointsByCard(notes.page)) faults.push_back(prefix + fault);
        return faults;
    } catch (const std::exception& error) {
        return {prefix + error.what()};
    }
}

}  // namespace tickmark::inspect
