import QtQuick
import Tickmark

Text {
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: Theme.bodyText
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    // One that shows nothing, as a hint does until it is needed, says nothing.
    Accessible.ignored: text === ""
}
