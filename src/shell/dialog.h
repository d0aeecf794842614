#pragma once

#include "shell/screen.h"

namespace tickmark {

// A panel that opens above the veil. It takes input only from opening until it starts to go.
class Dialog : public Scene {
    Q_OBJECT

public:
    explicit Dialog(Screen& screen) : Scene(screen.timeline(), &screen), screen_(screen) {}

    SCENE_OBJECT(panel);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

protected:
    // The dialog goes at once; the veil stays until the service has answered. The refusal says what an
    // answer of "false" means, where it means more than a failure.
    void send(const QString& endpoint, Form fields, std::optional<Problem> refusal = {});

    Screen& screen_;
};

}  // namespace tickmark
