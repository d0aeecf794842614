import QtQuick
import Tickmark

Field {
    objectName: "examyear"
    key: "examYear"
    label: "Exam year"
    placeholder: "Four digits"
    allowed: /[-.0-9]*/
}
