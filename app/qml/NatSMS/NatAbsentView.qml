import QtQuick 2.9

// An attachment whose file the backup does not hold: the placeholder of its
// kind, its name and a line that says so, or that it could not be looked up
// (the scan met a damaged Manifest.db). Nothing to open or export.
Item {
    id: absent
    readonly property bool sentByMe: row.sentByMe
    readonly property bool unsent: sentByMe && model.sendState === 4
    readonly property color textColour: model.isDeleted ? "#e73e28" : "#333333"
    readonly property string note: smsModelObj.manifestDamaged()
                                   ? qsTranslate("QObject", "This attachment could not be looked up: the backup's Manifest.db is damaged.")
                                   : qsTranslate("QObject", "This attachment is not in the backup.")

    width: box.width + 40
    height: box.height + (unsent ? unsentLabel.height : 0)

    Rectangle {
        id: box
        objectName: "absentAttachment"
        x: absent.sentByMe ? 40 : 0
        width: Math.round(0.5 * row.listWidth)
        height: Math.max(placeholder.height, name.height + noteText.height + 6) + 20
        radius: 8
        color: "#F7F7F7"
        border.color: model.isDeleted ? "#e73e28" : "#D9D9D9"

        Image {
            id: placeholder
            objectName: "placeholder"
            x: 10
            y: 10
            width: 48
            height: 48
            asynchronous: true
            sourceSize: Qt.size(64, 64)
            fillMode: Image.PreserveAspectFit
            opacity: 0.6
            source: model.thumbnailUrl
        }

        Text {
            id: name
            x: 68
            y: 10
            width: box.width - 78
            wrapMode: Text.WrapAnywhere
            textFormat: Text.StyledText
            font.pixelSize: 16
            color: absent.textColour
            text: model.message
            Accessible.ignored: true
        }

        Text {
            id: noteText
            anchors.top: name.bottom
            anchors.topMargin: 6
            x: 68
            width: box.width - 78
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#888888"
            text: absent.note
            Accessible.ignored: true
        }
    }

    Text {
        id: unsentLabel
        visible: absent.unsent
        anchors.top: box.bottom
        anchors.right: box.right
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#e73e28"
        text: qsTranslate("QObject", "Unsent")
    }
}
