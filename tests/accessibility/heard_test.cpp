// What a student hears: every text that the window gives a screen reader, said by the speech synthesiser that
// screen readers speak with, over every question, marked and unmarked, every notes panel and every screen.
#include <gmock/gmock.h>

#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <map>
#include <set>

#include "app/preview.h"
#include "inspect/contents.h"
#include "inspect/picture.h"
#include "inspect/tree.h"
#include "shell/shell.h"
#include "units/questions.h"

namespace tickmark::inspect {
namespace {

// Each letter's name as the synthesiser says it, without its stress.
const std::map<QChar, QString> letterNames{
    {'A', "eI"},   {'B', "bi:"},      {'C', "si:"},  {'D', "di:"},  {'E', "i:"},  {'F', "Ef"},  {'G', "dZi:"},
    {'H', "eItS"}, {'I', "aI"},       {'J', "dZeI"}, {'K', "keI"},  {'L', "El"},  {'M', "Em"},  {'N', "En"},
    {'O', "oU"},   {'P', "pi:"},      {'Q', "kju:"}, {'R', "A@r?"}, {'S', "Es"},  {'T', "ti:"}, {'U', "ju:"},
    {'V', "vi:"},  {'W', "dVb@Lju:"}, {'X', "Eks"},  {'Y', "waI"},  {'Z', "zEd"},
};

// A sentence of its own between texts, so that what is said of each can be told apart.
constexpr const char* divider = "Quokka.";

// What the synthesiser says of each text, as the phonemes of its words, in one call.
std::vector<QStringList> phonemesOf(const QStringList& texts) {
    QProcess synthesiser;
    synthesiser.start("espeak-ng", {"-q", "-x", "--stdin"});
    EXPECT_TRUE(synthesiser.waitForStarted()) << "espeak-ng is not installed";
    QString input;
    for (const QString& text : texts) input += text + "\n\n" + divider + "\n\n";
    synthesiser.write((QString(divider) + "\n\n" + input).toUtf8());
    synthesiser.closeWriteChannel();
    synthesiser.waitForFinished(-1);
    const QStringList lines = QString::fromUtf8(synthesiser.readAllStandardOutput()).split('\n');
    // The divider said alone, as the first line is.
    const QString dividerSaid = lines.value(0).trimmed();
    std::vector<QStringList> said;
    QStringList words;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->trimmed() == dividerSaid) {
            said.push_back(std::exchange(words, {}));
        } else {
            words += line->split(' ', Qt::SkipEmptyParts);
        }
    }
    EXPECT_EQ(said.size(), static_cast<std::size_t>(texts.size()));
    said.resize(static_cast<std::size_t>(texts.size()));
    return said;
}

// A word's sounds, without the marks of stress, pauses and links between words.
QString sounds(QString word) {
    static const QRegularExpression marks(R"(['\,;|\-]|_:?|_!)");
    return word.remove(marks);
}

// An "A" that opens a sentence before a word which is no verb of a point's, as in "A line is drawn", is the
// article.
bool isArticle(const QString& text, const QRegularExpressionMatch& match) {
    static const QRegularExpression opening(R"((^|[.?!:;“(]|\([a-z]\)|\d\.)\s*$)");
    static const QRegularExpression word(R"(^ ([a-z]+))");
    static const std::set<QString> verbs{"is", "and", "or", "has", "lies", "moves", "maps", "to", "equals"};
    const QRegularExpressionMatch next = word.match(text.mid(match.capturedEnd()));
    return match.captured() == "A" && next.hasMatch() && !verbs.contains(next.captured(1)) &&
           opening.match(text.left(match.capturedStart())).hasMatch();
}

// The letters of each run of capitals in a text, in the forms that it may take: "A.B.C", "ABC", "A-", "B".
QStringList letterRuns(const QString& text) {
    // A capital that begins a word joined by a dash, as "U-shaped", is said with it.
    static const QRegularExpression run(R"((?<![A-Za-z.’'])([A-Z](?:\.?[A-Z])*)-?(?![A-Za-z]|-[a-z]))");
    static const std::set<QString> words{"SOH", "CAH", "TOA"};
    QStringList runs;
    for (const auto& match : run.globalMatch(text)) {
        const QString letters = match.captured(1).remove('.');
        if (!words.contains(letters) && !isArticle(text, match)) runs << letters;
    }
    return runs;
}

QString lettersPattern(const QString& letters) {
    QStringList names;
    for (const QChar letter : letters) names << letterNames.at(letter);
    return "^" + names.join("[jw]?") + "$";
}

// Each run of capitals said as its letters, in order: a word that the synthesiser made of them, as "abkd" of
// "ABCD", or an article made of an "A", as in "Triangles A and B", says no letter.
void expectLettersSaid(const QString& text, const QStringList& said, std::vector<std::string>& faults) {
    qsizetype from = 0;
    for (const QString& letters : letterRuns(text)) {
        const QRegularExpression pattern(lettersPattern(letters));
        bool found = false;
        for (qsizetype start = from; start < said.size() && !found; ++start) {
            QString joined;
            for (qsizetype end = start; end < said.size() && end - start < letters.size() && !found; ++end) {
                joined += sounds(said[end]);
                if (pattern.match(joined).hasMatch()) {
                    found = true;
                    from = end + 1;
                }
            }
        }
        if (!found) {
            faults.push_back(fmt::format("{} not said as letters in \"{}\": {}", letters.toStdString(),
                                         text.toStdString(), said.join(' ').toStdString()));
            return;
        }
    }
}

struct Rule {
    const char* fault;
    QRegularExpression pattern;
};

// What the synthesiser would say in letters or signs, or with another meaning than the page's.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> all{
        {"a unit in letters",
         QRegularExpression(R"(\b(mm|cm|km|mg|kg|ml)\b|\d (m|g|l)\b|\b\d+p (per|each)\b)")},
        {"a sum of money in signs", QRegularExpression("[£€]")},
        {"a fractional power said as a fraction of the power",
         QRegularExpression(R"(power (minus )?\d+ over \d+(?!, end power))")},
        {"a recurring decimal in another form than one",
         QRegularExpression(R"(\d\d+ recurring|\d\.\d+, then)")},
        {"two sentences run together", QRegularExpression(R"(\d [A-Z][a-z]+ )")},
        {"a sign said by the synthesiser's own name for it", QRegularExpression("[−×÷±=<>≤≥≠≈≡∝²³√π°′^→⇒…]")},
    };
    return all;
}

// Every text a screen reader is given, without repeats.
void collectTexts(const std::vector<AccessibleObject>& tree, std::set<QString>& texts) {
    for (const AccessibleObject& object : tree) {
        if (object.state.invisible) continue;
        for (const QString& text : {object.name, object.description, object.value}) {
            if (!text.trimmed().isEmpty()) texts.insert(text);
        }
    }
}

std::vector<std::string> faultsHeard(const std::set<QString>& texts) {
    const QStringList list(texts.begin(), texts.end());
    const std::vector<QStringList> said = phonemesOf(list);
    std::vector<std::string> faults;
    for (qsizetype at = 0; at < list.size(); ++at) {
        expectLettersSaid(list[at], said[static_cast<std::size_t>(at)], faults);
        for (const Rule& rule : rules()) {
            if (rule.pattern.match(list[at]).hasMatch())
                faults.push_back(fmt::format("{} in \"{}\"", rule.fault, list[at].toStdString()));
        }
    }
    return faults;
}

class Heard : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { preview = std::make_unique<Preview>(); }
    static void TearDownTestSuite() { preview.reset(); }

    static std::vector<AccessibleObject> treeOf(const PictureRequest& request) {
        show(*preview, request);
        return accessibleTree(preview->window());
    }

    static std::unique_ptr<Preview> preview;
};

std::unique_ptr<Preview> Heard::preview;

TEST_P(Heard, EveryQuestionUnmarkedAndMarked) {
    std::set<QString> texts;
    for (const Question* question : questionsMatching(GetParam())) {
        for (const std::uint64_t seed : {3, 141, 977}) {
            for (const char* answered : {"", seed % 2 == 0 ? "right" : "wrong"})
                collectTexts(treeOf({.subject = questionName(*question), .seed = seed, .answered = answered}),
                             texts);
        }
    }
    EXPECT_THAT(faultsHeard(texts), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, Heard, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

using HeardAlone = Heard;

TEST_F(HeardAlone, EveryNotesPanelAndScreen) {
    std::set<QString> texts;
    std::set<std::string_view> panels;
    for (const Question* question : questionsMatching("")) {
        if (panels.insert(question->notesPanel).second)
            collectTexts(treeOf({.subject = fmt::format("notes:{}", question->notesPanel)}), texts);
    }
    for (int number = 1; number <= screens::last; ++number)
        collectTexts(treeOf({.subject = fmt::format("screen:{}", number)}), texts);
    EXPECT_THAT(faultsHeard(texts), testing::IsEmpty());
}

// The checks themselves, over texts whose faults are known: each would pass a text that a synthesiser
// mis-says.
TEST(Listening, FindsWhatASynthesiserMisSays) {
    const std::set<QString> faulty{
        "ABCD is a cuboid.",
        "Triangles A and B",
        "AGE is",
        "12 cm",
        "£3.50",
        "8 to the power 1 over 3 equals",
        "0 point, then 117 recurring",
        "0.0, then 2 recurring",
        "x squared equals 16 Give both solutions.",
        "The bearing of A- from B",
        "at 145p per litre",
    };
    EXPECT_EQ(faultsHeard(faulty).size(), faulty.size()) << testing::PrintToString(faultsHeard(faulty));
    const std::set<QString> sound{
        "A.B.C.D is a cuboid.",
        "Triangles A- and B",
        "angle A.G.E",
        "12 centimetres",
        "3 pounds 50",
        "8 to the power one third equals",
        "0 point, then 1 1 7 recurring",
        "0 point 0, then 2 recurring",
        "x squared equals 16. Give both solutions.",
        "A triangle has a base.",
        "The bearing of \u2063A- from B, at \u2063A. (A-) is",
        "145 pence per litre, 3p plus q",
        "through A-(0, 2), on a U-shaped curve",
        "Use SOH CAH TOA.",
        "R.S.T.U and W.X.Y.Z, H.I.D",
    };
    EXPECT_THAT(faultsHeard(sound), testing::IsEmpty());
}

}  // namespace
}  // namespace tickmark::inspect
