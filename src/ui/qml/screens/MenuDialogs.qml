import QtQuick
import Tickmark

Item {
    id: dialogs

    required property QtObject controller

    Overlay {
        sceneObject: dialogs.controller.information.panel
        ProfileDialog { form: dialogs.controller.information }
    }
    Overlay {
        sceneObject: dialogs.controller.suggestImprove.panel
        SuggestionDialog { form: dialogs.controller.suggestImprove }
    }
    Overlay {
        sceneObject: dialogs.controller.logoutMessage.panel
        LogoutDialog { form: dialogs.controller.logoutMessage }
    }
    Overlay {
        sceneObject: dialogs.controller.selection.panel
        SelectionPanel { form: dialogs.controller.selection }
    }
}
