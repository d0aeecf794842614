import QtQuick
import Tickmark

Label {
    font.pixelSize: Theme.headingText
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Heading
}
