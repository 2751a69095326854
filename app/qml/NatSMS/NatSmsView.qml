import QtQuick 2.12
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3
import VxRecover 1.0
import "../chat"
import "../chat/listkeys.js" as ListKeys

// The conversation pane of the message view: the recipients line, then the
// messages of smsModelObj, one loaded row per time stamp or message. The
// list takes the keyboard (Tab, a click): Home, End, Page Up/Down and the
// arrows move through the messages, and a frame shows the current one. To
// assistive tools each message is an item of the list, which the model names
// and describes; the current one has the keyboard.
Rectangle {
    id: pane
    color: "white"

    Rectangle {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        height: 50
        color: "#F7F7F7"
        Accessible.role: Accessible.Heading
        Accessible.name: smsModelObj.title

        Text {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#333333"
            text: smsModelObj.title
            Accessible.ignored: true
        }
    }

    ListView {
        id: messageList
        objectName: "messageList"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        height: Math.max(0, pane.height - titleBar.height - 40)
        cacheBuffer: 40
        clip: true
        spacing: 10
        model: smsModelObj
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            minimumSize: 0.15
        }
        Accessible.role: Accessible.List
        Accessible.name: qsTranslate("QObject", "Messages")

        focus: true
        activeFocusOnTab: true
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlight: FocusFrame { list: messageList }
        // Room for the frame above the first row and below the last: a header
        // and a footer, which positionViewAtBeginning and positionViewAtEnd
        // take in, where they would leave margins out.
        header: Item { height: 6 }
        footer: Item { height: 6 }
        onActiveFocusChanged: ListKeys.focused(messageList)
        onCountChanged: ListKeys.counted(messageList)

        // After End the list stays at its end while rows still load.
        property bool stickToEnd: false
        onMovementStarted: stickToEnd = false
        onContentHeightChanged: if (stickToEnd) positionViewAtEnd()

        Keys.onPressed: {
            // Cleared first: moving may change the content's height.
            stickToEnd = false
            if (!ListKeys.handle(messageList, event.key, function () { smsModelObj.loadAll() }))
                return
            stickToEnd = event.key === Qt.Key_End
            event.accepted = true
        }

        // A click anywhere in the list gives it the keyboard, and leaves the
        // click to what is under it.
        TapHandler {
            gesturePolicy: TapHandler.DragThreshold
            onPressedChanged: if (pressed) messageList.forceActiveFocus(Qt.MouseFocusReason)
        }

        delegate: Loader {
            id: row
            readonly property real listWidth: messageList.width
            readonly property bool sentByMe: model.alignment === Qt.AlignRight
            x: sentByMe && item ? messageList.width - item.width : 0
            // One item per message; a time stamp row is none (its message's
            // description tells the time).
            Accessible.role: Accessible.ListItem
            Accessible.name: model.accessibleName
            Accessible.description: model.accessibleDescription
            Accessible.ignored: model.accessibleName === ""
            source: {
                if (model.messageType !== SmsModel.MSG_Timestamp && model.messageType !== SmsModel.MSG_Text
                        && !model.isExits)
                    return "NatAbsentView.qml"
                switch (model.messageType) {
                case SmsModel.MSG_Timestamp: return "NatTimestampView.qml"
                case SmsModel.MSG_Text: return "NatMessageView.qml"
                case SmsModel.MSG_Image: return "NatImageView.qml"
                case SmsModel.MSG_Video: return "NatVideoView.qml"
                case SmsModel.MSG_Document: return "NatDocumentView.qml"
                default: return ""
                }
            }
        }
    }
}
