pragma Singleton
import QtQml

// A control takes no press while it, or a panel that holds it, is still on its way in: the press was meant for
// whatever was there before it.
QtObject {
    function settled(item) {
        for (let each = item; each; each = each.parent) {
            if (each.sceneObject?.moving)
                return false
        }
        return true
    }
}
