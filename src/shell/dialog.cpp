#include "shell/dialog.h"

namespace tickmark {

void Dialog::open() {
    // On its way out, it does not come back at a second press of the button that closed it.
    if (panel.moving()) return;
    screen_.stage.raiseVeil();
    panel.appear();
    screen_.stage.endChange();
}

void Dialog::close() {
    panel.vanish();
    screen_.stage.liftVeil();
}

void Dialog::send(const QString& endpoint, Form fields, Sending says) {
    setSending(true);
    screen_.request(endpoint, std::move(fields), [this, says](const Reply& reply) {
        setSending(false);
        panel.vanish();
        if (reply.succeeded()) {
            if (says.sent) says.sent();
            return screen_.stage.confirm(says.confirmation);
        }
        if (says.superseded && reply.superseded) return screen_.stage.showError(*says.superseded);
        if (says.refusal && reply.refused()) return screen_.stage.showError(*says.refusal);
        screen_.fail(reply, says.failure);
    });
}

void Dialog::setSending(bool sending) {
    sending_ = sending;
    emit sendingChanged();
}

}  // namespace tickmark
