// A question, as its function writes it: wording, tables, figures and parts, in reading order.
#pragma once

#include <deque>
#include <vector>

#include "sheet/animation.h"
#include "sheet/blocks.h"
#include "sheet/figure.h"
#include "sheet/part.h"

namespace tickmark {

struct Marking {
    std::vector<int> marks;         // one for each of the question's skills, from its first
    std::vector<Verdict> verdicts;  // one for each part
};

class Sheet {
public:
    template <typename... Arguments>
    using Format = fmt::format_string<const Arguments&...>;

    explicit Sheet(int skillCount = 0) : skillCount_(skillCount) {}

    // What the boxes of the parts that follow let in, unless a box says otherwise.
    void allow(std::string_view pattern) { allowed_ = pattern; }
    std::string_view allowed() const { return allowed_; }

    template <typename... Arguments>
    void text(Format<Arguments...> format, const Arguments&... arguments) {
        add(Paragraph{fmt::format(format, arguments...)});
    }
    // Opens a group of parts, whose answers line up among themselves.
    template <typename... Arguments>
    void heading(Format<Arguments...> format, const Arguments&... arguments) {
        add(Paragraph{fmt::format(format, arguments...), Paragraph::Look::Heading});
    }
    // Quieter text, about the form that answers take.
    template <typename... Arguments>
    void hint(Format<Arguments...> format, const Arguments&... arguments) {
        add(Paragraph{fmt::format(format, arguments...), Paragraph::Look::Hint});
    }
    // A formula or a list of data, on a line of its own.
    template <typename... Arguments>
    void display(Format<Arguments...> format, const Arguments&... arguments) {
        add(Paragraph{fmt::format(format, arguments...), Paragraph::Look::Centred});
    }
    // A lettered instruction, whose parts are placed in the table or figure after it.
    template <typename... Arguments>
    void task(Format<Arguments...> format, const Arguments&... arguments) {
        add(Task{fmt::format(format, arguments...)});
    }
    // A lettered line that earns one mark for a skill.
    template <typename... Arguments>
    Part& part(int skill, Format<Arguments...> format, const Arguments&... arguments) {
        return addLetteredPart(skill, fmt::format(format, arguments...));
    }
    // One mark for boxes that a table or a figure shows. It has no line of its own.
    Part& placedPart(int skill, const std::vector<Box>& boxes);
    Part& placedPart(int skill, Stepper stepper) { return addPart(skill, {}).place(std::move(stepper)); }

    void table(std::vector<std::vector<Markup>> rows, Table::Look look = Table::Look::Headed);
    void key(Markup title, std::vector<Markup> entries) { add(Key{std::move(title), std::move(entries)}); }
    void figure(Figure drawing);
    void figures(std::vector<Figure> sideBySide);
    // Markup that shows the figure wherever it stands, as in a table's cell.
    Markup embed(Figure drawing);
    Markup embed(Animation film);
    // What markup that embed made shows, where it shows that alone.
    const Figure* embeddedFigure(const Markup& item) const;
    const Animation* embeddedAnimation(const Markup& item) const;
    void add(Block block);

    // Starts a band of columns with these shares of the width, and moves from one to the next.
    Band& columns(const std::vector<double>& shares = {1, 1});
    void nextColumn();
    Band& fullWidth() { return columns({1}); }

    Marking mark(const Answers& answers) const;
    Answers modelAnswers() const;
    // A mark for each part: fewer than the skills' maximum where a question leaves parts out.
    int marksAvailable() const { return static_cast<int>(parts_.size()); }

    const std::vector<Band>& bands() const { return bands_; }
    const std::deque<Part>& parts() const { return parts_; }
    const std::vector<Figure>& embeddedFigures() const { return figures_; }
    const std::vector<Animation>& animations() const { return animations_; }

    template <typename Input>
    struct Found {
        explicit operator bool() const { return input != nullptr; }

        const Part* part = nullptr;
        const Input* input = nullptr;
    };
    Found<Box> findBox(std::string_view name) const;
    Found<Option> findOption(std::string_view name) const;
    Found<Stepper> findStepper(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

private:
    Part& addPart(int skill, Markup prompt);
    Part& addLetteredPart(int skill, Markup prompt);

    int skillCount_;
    std::string_view allowed_ = characters::signedDecimal;
    std::vector<Band> bands_;
    std::size_t column_ = 0;
    std::deque<Part> parts_;  // a deque, so that a question can hold on to a part while it adds others
    std::vector<Figure> figures_;
    std::vector<Animation> animations_;
};

}  // namespace tickmark
