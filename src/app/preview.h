// The real window, off screen and with no service behind it, for looking at any screen.
#pragma once

#include <QImage>
#include <memory>

#include "catalogue/catalogue.h"

namespace tickmark {

class Attempt;

// Each picture is of the screen at rest. One preview can take any number of them.
class Preview {
public:
    // The scale is of the pictures to the stage.
    explicit Preview(double scale = 1);
    ~Preview();

    // In unit practice. An attempt that has been checked shows as just saved.
    QImage ofAttempt(const Question& question, std::shared_ptr<Attempt> attempt);
    QImage ofNotes(const Question& question);
    // With the marks of a middling student.
    QImage ofScreen(int number);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tickmark
