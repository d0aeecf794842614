/*
 * Writes a question as JSON and marks answers given as JSON. show() sets the question from a seed
 * and lists the names of its boxes and choices; mark() takes such names back under "type" and
 * "press", sets the question afresh and gives the marks by skill number. Nothing is kept between
 * the two, so a request must carry the seed that was shown, or draws that give the same sheet.
 */
#include "inspect/json.h"

#include <nlohmann/json.hpp>

#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark::inspect {
namespace {

using Json = nlohmann::ordered_json;

std::string written(const Json& json, int indent = -1) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw, even
    // from the catch block in mark(). An indent of -1 keeps the result on one line.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Actions actionsIn(const Json& request) {
    Actions actions{.press = request.value("press", std::vector<std::string>())};
    // Held in a variable because items() refers to the object it walks, which must outlive the
    // loop.
    const Json typed = request.value("type", Json::object());
    for (const auto& [box, text] : typed.items())
        actions.type.emplace_back(box, text.is_number() ? text.dump() : text.get<std::string>());
    return actions;
}

Json marksFor(const Json& request) {
    const Question& question = questionCalled(request.at("question").get<std::string>());
    if (!request.contains("draws") && !request.contains("seed"))
        throw std::invalid_argument("give draws or a seed");
    // Draws win over a seed when both are given.
    Draw draw = request.contains("draws") ? Draw::scripted(request.at("draws").get<std::vector<double>>())
                                          : Draw(request.at("seed").get<std::uint64_t>());
    Attempt attempt(setQuestionAlone(question, draw));
    draw.finish();
    for (const std::string& name : attempt.perform(actionsIn(request))) {
        // Goes to stderr so that stdout holds only the replies.
        fmt::print(stderr, "{} has no {}: ignored\n", questionName(question), name);
    }

    Json marks = Json::object();
    int skill = question.firstSkill;
    // With a first skill of 3, marks of 1 and 0 give {"3":1,"4":0}.
    for (const int earned : attempt.check().marks) marks[std::to_string(skill++)] = earned;
    return marks;
}

}  // namespace

std::string show(const Question& question, std::uint64_t seed, bool withAnswers) {
    Draw draw(seed);
    const Sheet sheet = setQuestionAlone(question, draw);
    Json result{{"question", questionName(question)},
                {"seed", seed},
                {"topic", question.topic},
                {"texts", textsOf(sheet)},
                {"boxes", Json::array()},
                {"choices", Json::array()}};
    for (const Part& part : sheet.parts()) {
        const int skill = question.firstSkill + part.skill();
        for (const Box& box : part.boxes())
            result["boxes"].push_back({{"name", box.name}, {"skill", skill}, {"allows", *box.allowed}});
        for (const Stepper& stepper : part.steppers()) {
            result["choices"].push_back({{"name", stepper.name}, {"skill", skill}, {"caption", "add one"}});
        }
        for (const Option& option : part.offered()) {
            // A choice that is only a picture is captioned by the picture's description.
            const std::string caption = option.caption.empty() && option.picture ? option.picture->description
                                                                                 : plainText(option.caption);
            result["choices"].push_back({{"name", option.name}, {"skill", skill}, {"caption", caption}});
        }
    }
    if (withAnswers) {
        const Actions model = modelActions(sheet);
        result["type"] = Json::object();
        for (const auto& [box, text] : model.type) result["type"][box] = text;
        result["press"] = model.press;
    }
    return written(result, 2);
}

std::string mark(const std::string& line) {
    try {
        // Parsing and marking both happen inside the try, so a bad line gives an error reply and
        // the caller can go on to the next.
        return written({{"marks", marksFor(Json::parse(line))}});
    } catch (const std::exception& error) {
        return written({{"error", error.what()}});
    }
}

}  // namespace tickmark::inspect
