#include "ui/main_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <mutex>
#include <stdexcept>

#include "shell/shell.h"
#include "ui/character_set.h"
#include "ui/page_canvas.h"
#include "ui/painted_items.h"
#include "ui/screen_reader.h"
#include "ui/theme.h"

namespace tickmark {

namespace {

void registerTypes() {
    constexpr auto uri = "Tickmark";
    qmlRegisterSingletonType<Theme>(uri, 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) { return new Theme; });
    qmlRegisterType<CharacterSet>(uri, 1, 0, "CharacterSet");
    qmlRegisterType<Icon>(uri, 1, 0, "Icon");
    qmlRegisterType<Ring>(uri, 1, 0, "Ring");
    qmlRegisterType<SheetCanvas>(uri, 1, 0, "SheetCanvas");
    qmlRegisterType<AnimationCanvas>(uri, 1, 0, "AnimationCanvas");
    qmlRegisterType<NotesCanvas>(uri, 1, 0, "NotesCanvas");
    installScreenReaderRules();
}

}  // namespace

MainWindow::MainWindow(Shell& shell) : escapeKey_([&shell] { shell.escape(); }) {
    static std::once_flag registered;
    std::call_once(registered, registerTypes);
    // A steady cursor lets an idle window sleep.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    engine_.addImportPath("qrc:/");
    QQmlComponent component(&engine_, QUrl("qrc:/Tickmark/qml/Main.qml"));
    QObject* const root = component.createWithInitialProperties({{"shell", QVariant::fromValue(&shell)}});
    window_.reset(qobject_cast<QQuickWindow*>(root));
    if (!window_) throw std::runtime_error(component.errorString().toStdString());
    window_->setIcon(applicationIcon());
    // The filter installed last sees each key first: a repeat is marked as one before Escape is heard.
    window_->installEventFilter(&escapeKey_);
    window_->installEventFilter(&keyRepeats_);
}

}  // namespace tickmark
