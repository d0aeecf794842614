#pragma once

#include "shell/screen.h"

namespace tickmark {

// What a dialog's request says once the service has answered.
struct Sending {
    QString confirmation;               // shown for a moment when it has gone through
    Problem failure;                    // when it has not got through
    std::optional<Problem> refusal;     // what an answer of "false" means, where it means more than a failure
    std::optional<Problem> superseded;  // what it means that something newer came first
    Action sent = {};                   // once it has gone through
};

// A panel that opens above the veil. It takes input only from opening until it starts to go.
class Dialog : public Scene {
    Q_OBJECT
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QObject* stage READ stageObject CONSTANT)

public:
    explicit Dialog(Screen& screen) : Scene(screen.timeline(), &screen), screen_(screen) {}

    SCENE_OBJECT(panel);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // Waiting for the reply to its request.
    bool sending() const { return sending_; }

signals:
    void sendingChanged();

protected:
    // The dialog stays, taking no input but what its wait takes, until the service has answered.
    void send(const QString& endpoint, Form fields, Sending says);

    Screen& screen_;

private:
    QObject* stageObject() const { return &screen_.stage; }
    void setSending(bool sending);

    bool sending_ = false;
};

}  // namespace tickmark
