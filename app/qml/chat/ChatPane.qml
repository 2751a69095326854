import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "listkeys.js" as ListKeys

// The conversation pane the LINE and WhatsApp documents share: the title bar
// above the list of rows. Each row is loaded from the messenger's own
// component (componentFor); the loader hands it the row's values (row).
// The list takes the keyboard (Tab, a click): Home, End, Page Up/Down and
// the arrows move through the messages, and a frame shows the current one.
// To assistive tools each message is an item of the list, which the model
// names and describes; the current one has the keyboard.
Item {
    id: pane
    property var chatModel
    property bool isLine: false
    // The component file of a row by its type, relative to the messenger's
    // folder; a message whose file the pane cannot show (the model's
    // "fileMissing") has the one that says why.
    property var componentFor: function (type, fileMissing) { return "" }
    property bool modelEnabled: chatModel ? chatModel.isEnabled() : false

    Connections {
        target: pane.chatModel
        function onTitleChanged(text) { title.text = text }
        function onTitleVisibleChanged(visible) { title.shown = visible }
        function onVisibleTitle(on) { title.shown = on }
        function onScanOver() { pane.modelEnabled = pane.chatModel.isEnabled() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleView {
            id: title
            property bool shown: true
            objectName: "titleBar"
            visible: shown
            text: pane.chatModel ? pane.chatModel.title : ""
            Layout.fillWidth: true
            Layout.preferredHeight: shown ? 50 : 0
        }

        ListView {
            id: messageList
            objectName: "messageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 10
            verticalLayoutDirection: ListView.TopToBottom
            clip: true
            spacing: 1
            cacheBuffer: 400
            focus: true
            boundsBehavior: Flickable.StopAtBounds
            model: pane.chatModel
            ScrollBar.vertical: ScrollBar {
                minimumSize: 0.20
            }
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("QObject", "Messages")

            // After End the list stays at its end while rows still load.
            property bool stickToEnd: false
            onMovementStarted: stickToEnd = false
            onContentHeightChanged: if (stickToEnd) positionViewAtEnd()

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

            Keys.onPressed: {
                // Cleared first: moving may change the content's height.
                stickToEnd = false
                if (!ListKeys.handle(messageList, event.key, function () { pane.chatModel.loadAll() }))
                    return
                // After End the list stays at its end while rows still load.
                stickToEnd = event.key === Qt.Key_End
                event.accepted = true
            }

            // A click anywhere in the list gives it the keyboard, and leaves
            // the click to what is under it.
            TapHandler {
                gesturePolicy: TapHandler.DragThreshold
                onPressedChanged: if (pressed) messageList.forceActiveFocus(Qt.MouseFocusReason)
            }

            // Each row holds its loader. Until the row's component is made
            // it takes room for one, so the list never fills a screen with
            // rows of no height.
            delegate: Item {
                id: slot
                width: messageList.width
                height: row.item ? row.item.height : 40
                // One item per message; a time stamp row is none (its
                // message's description tells the time).
                Accessible.role: Accessible.ListItem
                Accessible.name: model.accessibleName
                Accessible.description: model.accessibleDescription
                Accessible.ignored: model.accessibleName === ""

                Loader {
                    id: row
                    asynchronous: true
                    readonly property real prop_viewWidth: messageList.width
                    readonly property int messageType: model.messageType
                    readonly property string message: model.message
                    readonly property string sender: model.sender
                    readonly property bool sentByMe: model.alignment === Qt.AlignRight
                    readonly property string localPath: model.localPath
                    readonly property string thumbnailPath: model.thumbnailPath
                    readonly property string dataSize: model.attachmentSize
                    readonly property int sendState: model.sendState
                    readonly property string sendStatusImg: pane.isLine ? "" : model.sendstatusImg
                    readonly property bool exists: pane.isLine ? model.isExits : model.isExist
                    readonly property bool absent: pane.isLine ? false : model.isAbsent
                    readonly property bool fileMissing: model.fileMissing
                    readonly property bool deleted: model.isDeleted
                    readonly property bool quote: model.isQuote
                    readonly property string mediaDuration: model.mediaDuration
                    readonly property string rowId: model.sourceRowId
                    readonly property string caption: model.mediaCaption
                    readonly property bool hasCaption: model.isMediaCaption
                    readonly property string mediaName: model.mediaName
                    readonly property bool isGif: pane.isLine ? false : model.isGif
                    readonly property bool callType: model.callType
                    readonly property bool isGroupMessage: pane.isLine ? model.isGroupMessage : false
                    readonly property string plainText: model.plainText
                    readonly property url imageSource: model.imageSource
                    readonly property string plainMediaName: model.plainMediaName
                    readonly property string shortMessage: model.shortMessage
                    readonly property var chatModel: pane.chatModel
                    readonly property bool isLine: pane.isLine
                    readonly property bool modelEnabled: pane.modelEnabled
                    x: sentByMe && item ? slot.width - item.width : 0
                    source: pane.componentFor(messageType, fileMissing)
                }
            }
        }
    }
}
