// tickmark-inspect: see, mark and check any question without logging in.
#include <CLI/CLI.hpp>
#include <QQuickWindow>
#include <iostream>

#include "app/application.h"
#include "app/preview.h"
#include "inspect/audit.h"
#include "inspect/contents.h"
#include "inspect/json.h"
#include "inspect/picture.h"
#include "inspect/tree.h"

namespace tickmark::inspect {
namespace {

void addList(CLI::App& program) {
    program.add_subcommand("list", "The questions, one name a line")->callback([] {
        for (const Question* question : questionsMatching("")) std::cout << questionName(*question) << '\n';
    });
}

void addShow(CLI::App& program) {
    // Static because the options are bound to these variables and the callback reads them during
    // parsing, after this function has returned. The other commands with options do the same.
    static std::string name;
    static std::uint64_t seed = 1;
    static bool withAnswers = false;
    CLI::App& command = *program.add_subcommand("show", "A question's texts, boxes and choices, as JSON");
    command.add_option("question", name, "Such as H1.2 or F3.17")->required();
    command.add_option("--seed", seed);
    command.add_flag("--answers", withAnswers, "Also the model answer");
    command.callback([] { std::cout << show(questionCalled(name), seed, withAnswers) << '\n'; });
}

void addMark(CLI::App& program) {
    program.add_subcommand("mark", "Reads answers as JSON lines, and writes a line of marks for each")
        ->callback([] {
            for (std::string line; std::getline(std::cin, line);) {
                // A blank line gets no reply, so replies pair with the lines that are not blank.
                // std::endl flushes each one, for a program that waits for it before sending the
                // next.
                if (!trimmed(line).empty()) std::cout << mark(line) << std::endl;
            }
        });
}

void addPicture(CLI::App& program) {
    static PictureRequest request;
    CLI::App& command = *program.add_subcommand("picture", "The real window, off screen");
    command.add_option("subject", request.subject, "A question, notes:NAME or screen:NUMBER")->required();
    command.add_option("file", request.file, "The PNG to write")->required();
    command.add_option("--seed", request.seed);
    // One argument is split at its commas, so "--draws 1,2" gives two values. Without
    // allow_extra_args(false), an option that fills a list would also take the words after it,
    // such as the subject and the file.
    command.add_option("--draws", request.draws, "The result of each draw, with commas")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--answered", request.answered)->check(CLI::IsMember({"right", "wrong"}));
    command.add_option("--type", request.type, "NAME=TEXT, with commas, to be marked")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--press", request.press, "Names, with commas, to be marked")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_flag("--whole", request.whole, "All of a notes panel, however long");
    command.add_option("--scale", request.scale)->check(CLI::Range(0.75, 4.0));
    // The application is started here, before any window is made, and not in main, so that list,
    // show and mark run without it.
    command.callback([] {
        startOffScreen();
        takePicture(request);
    });
}

void addTree(CLI::App& program) {
    // Separate from the request of addPicture. The fields that have no option here keep their
    // defaults.
    static PictureRequest request;
    CLI::App& command = *program.add_subcommand("tree", "What a screen reader is given of the window");
    command.add_option("subject", request.subject, "A question, notes:NAME or screen:NUMBER")->required();
    command.add_option("--seed", request.seed);
    command.add_option("--answered", request.answered)->check(CLI::IsMember({"right", "wrong"}));
    command.callback([] {
        startOffScreen();
        Preview preview;
        // The overload that puts the subject in a preview window, not the one that returns JSON.
        // It must come before the tree is read.
        show(preview, request);
        std::cout << printed(accessibleTree(preview.window()));
    });
}

void addCheck(CLI::App& program, const char* name, const char* summary,
              Faults (*check)(const Question&, Seeds)) {
    // Both checks share these variables, as this function runs once for each. That works because
    // main lets only one subcommand be given in a run.
    static std::string prefix;
    static Seeds seeds;
    CLI::App& command = *program.add_subcommand(name, summary);
    command.add_option("--seeds", seeds.count, "How many")->check(CLI::PositiveNumber);
    command.add_option("--first", seeds.first, "The seed to start from")->check(CLI::PositiveNumber);
    command.add_option("prefix", prefix, "Such as H, F2 or H1.2");
    // The check is captured by value, as the parameter is gone by the time the callback runs.
    command.callback([check] {
        const std::vector<const Question*> questions = questionsMatching(prefix);
        // Without this, a mistyped prefix would report 0 failed and exit as a success.
        if (questions.empty()) throw std::invalid_argument("no question's name starts with " + prefix);
        int failed = 0;
        for (const Question* question : questions) {
            const Faults faults = check(*question, seeds);
            for (const std::string& fault : faults) std::cout << fault << '\n';
            // Counts questions, not faults: one with three faults adds 1.
            failed += faults.empty() ? 0 : 1;
        }
        // The last seed is included, so a first seed of 5 and a count of 10 read as 5 to 14.
        std::cout << fmt::format("{} questions, seeds {} to {} each: {} failed\n", questions.size(),
                                 seeds.first, seeds.first + seeds.count - 1, failed);
        // Carries the exit status out through parse() to main, where program.exit() returns 1
        // without printing more.
        if (failed > 0) throw CLI::RuntimeError(1);
    });
}

// addCheck calls this for each question, so startOffScreen() must bear being called again. The
// notes are audited once for a question, however many seeds its layout is tried with.
Faults auditPages(const Question& question, Seeds seeds) {
    startOffScreen();
    Faults faults = auditLayout(question, seeds);
    for (std::string& fault : auditNotesOf(question)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace
}  // namespace tickmark::inspect

int main(int argc, char** argv) {
    using namespace tickmark::inspect;
    CLI::App program("See, mark and check any Tickmark question without logging in.");
    // Exactly one subcommand must be given.
    program.require_subcommand(1);
    addList(program);
    addShow(program);
    addMark(program);
    addPicture(program);
    addTree(program);
    addCheck(program, "sweep", "Checks the keys and texts over many seeds", sweep);
    addCheck(program, "audit", "Checks that nothing is clipped or overlapping, in the notes too", auditPages);
    try {
        // The chosen command's callback runs inside this call, so what it throws is caught below.
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so it must be caught first. A request for help
        // also arrives here, and exit() prints the help and returns 0.
        return program.exit(error);
    } catch (const std::exception& error) {
        // Takes errors from the commands themselves, such as the std::invalid_argument that
        // questionCalled throws for an unknown name.
        std::cerr << "tickmark-inspect: " << error.what() << '\n';
        return 1;
    }
}
