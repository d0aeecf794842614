// Hears the events that the window sends to the platform while a screen reader is on, as the rules that
// mask a password let them go.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "support/driver.h"
#include "ui/screen_reader.h"

namespace tickmark {

class Listening : public Driver {
protected:
    explicit Listening(QAccessible::UpdateHandler handler) {
        switchOn(true);
        QAccessible::installUpdateHandler(handler);
        installScreenReaderRules();
    }
    ~Listening() override {
        QAccessible::installUpdateHandler(nullptr);
        installScreenReaderRules();
        switchOn(false);
    }

private:
    // As a screen reader does when it starts: Qt makes no events until then.
    static void switchOn(bool on) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
    }
};

}  // namespace tickmark
