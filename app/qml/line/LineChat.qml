import QtQuick 2.12
import VxLineRecover 1.0
import "../chat" as Shared

// The LINE view's conversation pane, over LineModelObj.
Shared.ChatPane {
    chatModel: LineModelObj
    isLine: true
    componentFor: function (type, fileMissing) {
        // Beside this document, not beside the shared pane.
        if (fileMissing)
            return Qt.resolvedUrl("ExistView.qml")
        var name = ""
        switch (type) {
        case LineChatModel.MSG_Timestamp: name = "TimestampView.qml"; break
        case LineChatModel.MSG_Text: name = "MessageView.qml"; break
        case LineChatModel.MSG_Image: name = "ImageView.qml"; break
        case LineChatModel.MSG_Video: name = "VideoView.qml"; break
        case LineChatModel.MSG_Audio: name = "AudioView.qml"; break
        case LineChatModel.MSG_Voice: name = "VoiceView.qml"; break
        case LineChatModel.MSG_VoiceCall: name = "VoiceCallView.qml"; break
        case LineChatModel.MSG_Document: name = "DocumentView.qml"; break
        case LineChatModel.MSG_ContactCard: name = "ContactView.qml"; break
        case LineChatModel.MSG_Location: name = "MapView.qml"; break
        case LineChatModel.MSG_SystemMessages: name = "SysView.qml"; break
        case LineChatModel.MSG_Unsent: name = "UnsentView.qml"; break
        case LineChatModel.MSG_Emojis: name = "EmojisView.qml"; break
        }
        return name === "" ? "" : Qt.resolvedUrl(name)
    }
}
