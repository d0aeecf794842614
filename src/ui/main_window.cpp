#include "ui/main_window.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "shell/shell.h"
#include "ui/character_set.h"
#include "ui/keys_ahead.h"
#include "ui/page_canvas.h"
#include "ui/painted_items.h"
#include "ui/screen_reader.h"
#include "ui/theme.h"
#include "ui/tile.h"

namespace tickmark {

namespace {

void registerTypes() {
    constexpr auto uri = "Tickmark";
    qmlRegisterSingletonType<Theme>(uri, 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) { return new Theme; });
    qmlRegisterType<CharacterSet>(uri, 1, 0, "CharacterSet");
    qmlRegisterType<Icon>(uri, 1, 0, "Icon");
    qmlRegisterType<Ring>(uri, 1, 0, "Ring");
    qmlRegisterType<Tile>(uri, 1, 0, "Tile");
    qmlRegisterAnonymousType<TileBorder>(uri, 1);
    // Items made here take what an Item of QtQuick does, such as activeFocusOnTab.
    qmlRegisterRevision<QQuickItem, 11>(uri, 1, 0);
    qmlRegisterType<SheetCanvas>(uri, 1, 0, "SheetCanvas");
    qmlRegisterType<AnimationCanvas>(uri, 1, 0, "AnimationCanvas");
    qmlRegisterType<NotesCanvas>(uri, 1, 0, "NotesCanvas");
    qmlRegisterSingletonType<ScreenTitles>(uri, 1, 0, "ScreenTitles",
                                           [](QQmlEngine*, QJSEngine*) { return new ScreenTitles; });
    installScreenReaderRules();
}

// The faces and sizes that the login and registration screens set their words in: those of Label, Caption,
// Heading, Button and the welcome's sums. Each font that is opened here is one that the screen's first words
// need not wait for; one that is not is opened as they are set, as it would have been.
std::vector<QFont> openFirstFonts() {
    struct Face {
        QString family;
        int size;
        QFont::Weight weight = QFont::Normal;
        bool italic = false;
    };
    const Face faces[] = {{Theme::textFont, Theme::smallText, QFont::Medium},
                          {Theme::textFont, Theme::bodyText},
                          {Theme::textFont, Theme::bodyText, QFont::Medium},
                          {Theme::textFont, Theme::bodyText, QFont::DemiBold},
                          {Theme::textFont, Theme::headingText, QFont::DemiBold},
                          {Theme::textFont, Theme::displayText, QFont::DemiBold},
                          {Theme::mathsFont, 20},
                          {Theme::mathsFont, 20, QFont::Normal, true}};
    std::vector<QFont> fonts;
    for (const Face& face : faces) {
        QFont& font = fonts.emplace_back(face.family);
        font.setPixelSize(face.size);
        font.setWeight(face.weight);
        font.setItalic(face.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        QFontMetricsF(font).height();
    }
    return fonts;
}

}  // namespace

MainWindow::MainWindow(Shell& shell) : escapeKey_([&shell] { shell.escape(); }) {
    static std::once_flag registered;
    std::call_once(registered, registerTypes);
    // A steady cursor lets an idle window sleep.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    engine_.addImportPath("qrc:/");
    const QUrl main("qrc:/Tickmark/qml/Main.qml");
    // The engine's own thread reads the QML while this one opens the fonts, draws the icon and starts the
    // bridge to screen readers, which the first accessible item would otherwise wait for as it looks for
    // their bus; the component then waits for what is left of the reading. (A Loader's source read ahead so
    // is sometimes made twice by Qt 6.4, which crashes: read ahead only what a component waits for.)
    const QQmlComponent reading(&engine_, main, QQmlComponent::Asynchronous);
    openedFonts_ = openFirstFonts();
    const QIcon icon = applicationIcon();
    QAccessible::isActive();
    QQmlComponent component(&engine_, main);
    QObject* const root = component.createWithInitialProperties({{"shell", QVariant::fromValue(&shell)}});
    window_.reset(qobject_cast<QQuickWindow*>(root));
    if (!window_) throw std::runtime_error(component.errorString().toStdString());
    window_->setIcon(icon);
    // The filter installed last sees each key first: a repeat is marked as one before Escape is heard, and
    // Escape is heard before a key is kept for the screen that comes.
    window_->installEventFilter(new KeysAhead(shell.stage, *window_));
    window_->installEventFilter(&escapeKey_);
    window_->installEventFilter(&keyRepeats_);
}

}  // namespace tickmark
