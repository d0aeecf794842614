/*
 * Drives the analysis screen with marks sent to the service through its own save endpoints, then
 * reads back the percentages, ratings and marker positions it shows. The fixture sends one request
 * per question and waits for the replies separately, so marks must be settled before a screen that
 * fetches them is opened. Two tests queue replies instead, to bring in a total above the maximum
 * and a fetch that fails partway. The strand totals are checked directly, with no application.
 */
#include <QQuickItem>

#include "analysis/shares.h"
#include "shell/screen.h"
#include "support/driver.h"
#include "support/replies.h"

namespace tickmark {
namespace {

struct Analysis : Driver {
    Analysis() { registerStudent(); }

    // Through the real service.
    void save(const Question& question, const std::vector<int>& marks) {
        // Field names carry on from the question's first skill, so marks must be in skill order:
        // H1.17 with {2, 8} fills skill30 and skill31.
        Form fields;
        for (int skill = question.firstSkill; const int mark : marks)
            fields["skill" + QString::number(skill++)] = QString::number(mark);
        application->shell.screen()->request(saveEndpoint(question).c_str(), fields,
                                             [](const Reply& reply) { EXPECT_TRUE(reply.succeeded()); });
    }

    void saveFullMarks(Tier tier, int firstId, int lastId) {
        for (int id = firstId; id <= lastId; ++id) {
            std::vector<int> marks;
            for (const Skill& skill : questionWithId(tier, id)->skills) marks.push_back(skill.maximumMarks);
            save(*questionWithId(tier, id), marks);
        }
        // save() does not wait, so this also lets requests sent just before the loop come back.
        settle();
    }

    // The three units, then number, algebra, shape and data.
    QString percentages() const {
        QStringList shown;
        for (const QString name :
             {"unit1result", "unit2result", "unit3result", "number", "algebra", "shape", "data"})
            shown << text(name + "percent");
        return shown.join(' ');
    }
};

TEST(Strands, ShareOutEachTiersMarks) {
    const auto totals = [](Tier tier) {
        std::vector<int> totals;
        for (const Strand strand : {Strand::Number, Strand::Algebra, Strand::Shape, Strand::Data})
            totals.push_back(strandShare(tier, strand, {}).total);
        return totals;
    };
    // The strands of a tier add up to its units: 67 + 48 + 54 + 44 is 213, as is 51 + 99 + 63.
    EXPECT_EQ(totals(Tier::Foundation), (std::vector{67, 48, 54, 44}));
    EXPECT_EQ(totals(Tier::Higher), (std::vector{66, 65, 59, 56}));
}

TEST_F(Analysis, SavedMarksComeBackAsPercentagesAndRatings) {
    save(*questionNamed("H1.1"), {7});
    save(*questionNamed("H1.17"), {2, 8});
    saveFullMarks(Tier::Higher, 18, 33);
    saveFullMarks(Tier::Higher, 34, 34);
    click({"higher", "choices.summary"});
    picture("analysis-middling");
    // 17/74, 87/87 and 5/85; 58/66, 39/65, 5/59 and 7/56, which is exactly 12.5%.
    EXPECT_EQ(percentages(), "23% 100% 6% 88% 60% 8% 13%");
    // The marker stands at 42 + 4.45 times the shown, rounded percentage: 23 gives 144.35 and 100
    // gives 487.
    EXPECT_DOUBLE_EQ(find("U1me")->x(), 144.35);
    EXPECT_DOUBLE_EQ(find("U2me")->x(), 487);
    EXPECT_EQ(web.sent.back().endpoint, "retrieve h3 skill1b.php");

    click({"skillslists", "summary1higher", "summary3higher", "summary5higher"});
    picture("skills-last");
    EXPECT_EQ(text("sum30"), "Nearly there");
    EXPECT_EQ(text("sum31"), "Secure");

    click({"backtomenu", "backtomenu", "foundation", "choices.summary"});
    picture("analysis-new");
    EXPECT_EQ(text("title2"), "Summary - Foundation Analysis");
    EXPECT_EQ(percentages(), "0% 0% 0% 0% 0% 0% 0%");
    EXPECT_EQ(find("U2me")->x(), 42);

    saveFullMarks(Tier::Foundation, 1, 44);
    // Going to the skill lists and back brings up the analysis with the marks saved in between.
    click({"skillslists", "backtomenu"});
    picture("analysis-perfect");
    EXPECT_EQ(percentages(), "100% 100% 100% 100% 100% 100% 100%");
}

TEST_F(Analysis, OddMarksAreNeitherCappedNorFatal) {
    web.answerNext(skillList("60,,1"));
    click({"foundation", "choices.summary"});
    picture("analysis-over");
    // 60 + 1 out of 51 is 119.6%, the blank adding nothing, and the marker goes on past its 100%
    // position to 42 + 4.45 times 120.
    EXPECT_EQ(text("unit1resultpercent"), "120%");
    EXPECT_DOUBLE_EQ(find("U1me")->x(), 576);
}

TEST_F(Analysis, AFailedFetchLeadsToTheMenu) {
    web.answerNext(skillList());
    web.failNext();
    click({"higher", "choices.summary"});
    EXPECT_FALSE(shows("unit1resultpercent"));
    click("errormenu");
    EXPECT_EQ(screen(), screens::mainMenu);
    // The second fetch fails, so the third unit is not asked for.
    EXPECT_EQ(web.sent.size(), 2);
    EXPECT_FALSE(shows("fadedbackground") || shows("loadingbar2"));
}

}  // namespace
}  // namespace tickmark
