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

void Dialog::send(const QString& endpoint, Form fields) {
    panel.vanish();
    screen_.request(endpoint, std::move(fields), [this](const Reply& reply) {
        reply.succeeded() ? screen_.stage.liftVeil() : screen_.fail(reply);
    });
}

}  // namespace tickmark
