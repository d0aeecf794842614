// The real window, off screen and with no service behind it, for looking at any screen.
#pragma once

#include <QImage>
#include <memory>

#include "catalogue/catalogue.h"

class QQuickWindow;

namespace tickmark {

class Attempt;

// Each picture is of the screen at rest. One preview can take any number of them.
class Preview {
public:
    // The scale is of the pictures to the stage.
    explicit Preview(double scale = 1);
    ~Preview();

    // Each of these brings its screen to rest in the window, and the `of` forms then take its picture.
    // In unit practice. An attempt that has been checked shows as just saved.
    void showAttempt(const Question& question, std::shared_ptr<Attempt> attempt);
    void showNotes(const Question& question);
    // With the marks of a middling student.
    void showScreen(int number);

    QImage ofAttempt(const Question& question, std::shared_ptr<Attempt> attempt);
    QImage ofNotes(const Question& question);
    QImage ofScreen(int number);

    QQuickWindow& window() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tickmark
