import QtQuick
import Tickmark

Label {
    color: Theme.muted
    font.pixelSize: Theme.smallText
}
