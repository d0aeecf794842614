#include "shell/dialog.h"

namespace tickmark {

void Dialog::open() {
    screen_.stage.raiseVeil();
    panel.appear();
}

void Dialog::close() {
    panel.vanish();
    screen_.stage.liftVeil();
}

void Dialog::send(const QString& endpoint, Form fields, std::optional<Problem> refusal) {
    panel.vanish();
    screen_.request(endpoint, std::move(fields), [this, refusal](const Reply& reply) {
        if (refusal && reply.refused()) return screen_.stage.showError(*refusal);
        reply.succeeded() ? screen_.stage.liftVeil() : screen_.fail(reply);
    });
}

}  // namespace tickmark
