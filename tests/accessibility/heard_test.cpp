// What a student hears: every text that the window gives a screen reader, said by the speech synthesiser that
// screen readers speak with, over every question, marked and unmarked, every notes panel and every screen.
#include <gmock/gmock.h>

#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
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

bool hasSynthesiser() {
    return !QStandardPaths::findExecutable("espeak-ng").isEmpty();
}

#define SKIP_WITHOUT_SYNTHESISER() \
    if (!hasSynthesiser()) GTEST_SKIP() << "espeak-ng is not installed, so nothing can be heard"

// What the synthesiser says of each text, one line for each clause, in one call.
std::vector<QStringList> clausesOf(const QStringList& texts) {
    QProcess synthesiser;
    synthesiser.start("espeak-ng", {"-q", "-x", "--stdin"});
    EXPECT_TRUE(synthesiser.waitForStarted()) << "espeak-ng did not start";
    QString input;
    for (const QString& text : texts) input += text + "\n\n" + divider + "\n\n";
    synthesiser.write((QString(divider) + "\n\n" + input).toUtf8());
    synthesiser.closeWriteChannel();
    synthesiser.waitForFinished(-1);
    const QStringList lines = QString::fromUtf8(synthesiser.readAllStandardOutput()).split('\n');
    // The divider said alone, as the first line is.
    const QString dividerSaid = lines.value(0).trimmed();
    std::vector<QStringList> said;
    QStringList clauses;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->trimmed() == dividerSaid) {
            said.push_back(std::exchange(clauses, {}));
        } else if (!line->trimmed().isEmpty()) {
            clauses += line->trimmed();
        }
    }
    EXPECT_EQ(said.size(), static_cast<std::size_t>(texts.size()));
    said.resize(static_cast<std::size_t>(texts.size()));
    return said;
}

// What the synthesiser says of each text, as the phonemes of its words.
std::vector<QStringList> phonemesOf(const QStringList& texts) {
    std::vector<QStringList> said;
    for (const QStringList& clauses : clausesOf(texts))
        said.push_back(clauses.join(' ').split(' ', Qt::SkipEmptyParts));
    return said;
}

// Each place where a text ends a sentence and starts another, as the last word of the one and the first of
// the next.
QStringList sentenceJoins(const QString& text) {
    static const QRegularExpression join(R"((\S*[.?!])\s+(\S+))");
    QStringList joins;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = join.match(text, from);
        if (!match.hasMatch()) return joins;
        joins << match.captured(1) + " " + match.captured(2);
        from = match.capturedStart(2);
    }
}

// A sentence that the synthesiser runs on into the one before, with no pause between them, as it does where
// the next starts with a small letter: "equals minus 2. x equals".
void expectSentencesApart(const QString& text, std::vector<std::string>& faults) {
    const QStringList joins = sentenceJoins(text);
    if (joins.isEmpty()) return;
    const std::vector<QStringList> said = clausesOf(joins);
    for (qsizetype at = 0; at < joins.size(); ++at) {
        if (said[static_cast<std::size_t>(at)].size() < 2)
            faults.push_back(fmt::format("two sentences run together at \"{}\" in \"{}\"",
                                         joins[at].toStdString(), text.toStdString()));
    }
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
    // A small a before a word that no article stands before, or closing a part's brackets, is a letter.
    static const QRegularExpression smallA(
        R"((?<![A-Za-z.’'])a-?(?=\)| \(| (?:is|and|or|equals|when|in|are|has|was)\b|$))");
    std::vector<std::pair<qsizetype, QString>> runs;
    for (const auto& match : run.globalMatch(text)) {
        const QString letters = match.captured(1).remove('.');
        if (!words.contains(letters) && !isArticle(text, match))
            runs.emplace_back(match.capturedStart(), letters);
    }
    for (const auto& match : smallA.globalMatch(text)) runs.emplace_back(match.capturedStart(), "A");
    std::ranges::sort(runs);
    QStringList inOrder;
    for (const auto& [at, letters] : runs) inOrder << letters;
    return inOrder;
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
         QRegularExpression(
             R"(\b(mm|cm|km|mg|kg|ml)\b|\d (m|g|l)\b|\b\d+p (per|each)\b|^(m|g|l)$|[Ff]ollowed by (m|g|l)\b)")},
        {"a sum of money in signs", QRegularExpression("[£€]")},
        {"a fractional power said as a fraction of the power",
         QRegularExpression(R"(power (minus )?\d+ over \d+(?!, end power))")},
        {"a recurring decimal in another form than one",
         QRegularExpression(R"(\d\d+ recurring|\d\.\d+, then)")},
        {"two sentences run together",
         QRegularExpression(
             R"(\d [A-Z][a-z]+ |[a-z\d] (Type|Give|Write|Round|Fill|Use|Work|Solve|Find|Hence|Then) )")},
        // Brackets that hold a sum, a product or a power between two terms, or a signed number under a power,
        // which the synthesiser passes over, so that "3 times (5 plus 6) squared" is heard as 3 times 5 plus
        // 36. A point's coordinates and words in brackets, as "(times 7)", group no terms.
        {"a bracket that groups terms left unsaid",
         QRegularExpression(R"(\([^(),]*[^(),\s] (plus|minus|times|divided by|over|to the power)\b[^(),]*\)|)"
                            R"(\((minus|negative) [^(),]*\) (squared|cubed|to the power))")},
        {"a unit of time cut short", QRegularExpression(R"(\b\d+ ?(mins?|hrs?|secs?)\b)")},
        {"a ratio's colon, which a synthesiser passes over", QRegularExpression(R"(\s:\s)")},
        // A word of consonants alone, which none but these is, may be said as one: "xyz" as one syllable,
        // "st" as saint. An ordinal's ending after its number is no such word.
        {"letters of a formula run together",
         QRegularExpression(R"((?:(?<![A-Za-z0-9.’'\-])|(?<=\d)(?!(?:th|st|nd|rd)\b))(?!(?:by|my|try|why)\b))"
                            R"([b-df-hj-np-tv-z]{2,}(?![A-Za-z’']))")},
        {"a sign said by the synthesiser's own name for it", QRegularExpression("[−×÷±=<>≤≥≠≈≡∝²³√π°′^→⇒…]")},
    };
    return all;
}

// Every text a screen reader is given, without repeats.
void collectTexts(const std::vector<AccessibleObject>& tree, std::set<QString>& texts) {
    for (const AccessibleObject& object : tree) {
        if (object.state.invisible) continue;
        // What a student typed into a box is read back as she typed it.
        const QString value = object.role == QAccessible::EditableText ? QString() : object.value;
        for (const QString& text : {object.name, object.description, value}) {
            if (!text.trimmed().isEmpty()) texts.insert(text);
        }
    }
}

// The faults heard in each text, with the synthesiser called once for them all.
std::vector<std::vector<std::string>> faultsOfEach(const QStringList& texts) {
    const std::vector<QStringList> said = phonemesOf(texts);
    std::vector<std::vector<std::string>> faults(static_cast<std::size_t>(texts.size()));
    for (qsizetype at = 0; at < texts.size(); ++at) {
        auto& ofText = faults[static_cast<std::size_t>(at)];
        expectLettersSaid(texts[at], said[static_cast<std::size_t>(at)], ofText);
        expectSentencesApart(texts[at], ofText);
        for (const Rule& rule : rules()) {
            if (rule.pattern.match(texts[at]).hasMatch())
                ofText.push_back(fmt::format("{} in \"{}\"", rule.fault, texts[at].toStdString()));
        }
    }
    return faults;
}

std::vector<std::string> faultsHeard(const std::set<QString>& texts) {
    std::vector<std::string> all;
    for (auto& faults : faultsOfEach(QStringList(texts.begin(), texts.end())))
        all.insert(all.end(), faults.begin(), faults.end());
    return all;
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
    SKIP_WITHOUT_SYNTHESISER();
    std::set<QString> texts;
    for (const Question* question : questionsMatching(GetParam())) {
        for (const std::uint64_t seed : {5, 8, 13, 21, 34, 55, 89, 144, 233, 377}) {
            for (const char* answered : {"", "right", "wrong"})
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
    SKIP_WITHOUT_SYNTHESISER();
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
    SKIP_WITHOUT_SYNTHESISER();
    const QStringList faulty{
        "ABCD is a cuboid.",
        "Triangles A and B",
        "AGE is",
        "vector AB equals a and vector AH equals b.",
        "(a) Find it.",
        "12 cm",
        "(c) The length of a car, followed by m",
        "£3.50",
        "8 to the power 1 over 3 equals",
        "0 point, then 117 recurring",
        "0.0, then 2 recurring",
        "The sign ∝ means “is proportional to”.",
        "x squared equals 16 Give both solutions.",
        "The bearing of A- from B",
        "at 145p per litre",
        "numerator xyz and denominator st plus k, 2bc",
        "The nth term",
        "Practise: Write a ratio in the form 1 : m : n",
        "3 divided by 2 plus 3 times (5 plus 6) squared equals",
        "(3 to the power 5) squared, and 2(x plus 3)",
        "(minus 3) squared",
        "x squared equals 4. x equals",
        "A box can be negative. close bracket squared",
        "It takes 1 hour and 15 mins.",
        "Make a- the subject of b equals 4 open bracket a.c plus d close bracket Type the top.",
    };
    const auto faults = faultsOfEach(faulty);
    for (qsizetype at = 0; at < faulty.size(); ++at)
        EXPECT_THAT(faults[static_cast<std::size_t>(at)], testing::Not(testing::IsEmpty()))
            << faulty[at].toStdString();
    const std::set<QString> sound{
        "A.B.C.D is a cuboid.",
        "Triangles A- and B",
        "angle A.G.E",
        "vector A.B equals a- and vector A.H equals b.",
        "(a-) Find it. A box is a square.",
        "12 centimetres",
        "(c) The length of a car, followed by metres",
        "3 pounds 50",
        "8 to the power one third equals",
        "0 point, then 1 1 7 recurring",
        "0 point 0, then 2 recurring",
        "The sign for proportion means “is proportional to”.",
        "x squared equals 16. Give both solutions.",
        "A triangle has a base.",
        "The bearing of \u2063A- from B, at \u2063A. (A-) is",
        "145 pence per litre, 3p plus q",
        "through A-(0, 2), on a U-shaped curve",
        "Use SOH CAH TOA.",
        "R.S.T.U and W.X.Y.Z, H.I.D",
        "numerator x.y.z and denominator s.t plus k, 2b.c",
        "The enth term, the 100th and the 2nd, by my try",
        "Practise: Write a ratio in the form 1 to m to n",
        "3 times open bracket 5 plus 6 close bracket all squared, 3 times (minus 2), (minus 3, 4) and (x)",
        "7 cakes (times 7), at (the fraction with numerator 1 plus 3 and denominator 2, 5)",
        "x squared equals 4. \u2063x equals 2. A box can be negative. Close bracket all squared. 2.5 is 3.",
        "It takes 1 hour and 15 minutes.",
    };
    EXPECT_THAT(faultsHeard(sound), testing::IsEmpty());
}

}  // namespace
}  // namespace tickmark::inspect
