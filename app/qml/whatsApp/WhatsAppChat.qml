import QtQuick 2.12
import VxWaRecover 1.0
import "../chat" as Shared

// The WhatsApp view's conversation pane, over WaModelObj.
Shared.ChatPane {
    chatModel: WaModelObj
    componentFor: function (type, fileMissing) {
        // Beside this document, not beside the shared pane.
        if (fileMissing)
            return Qt.resolvedUrl("ExistView.qml")
        var name = ""
        switch (type) {
        case WaChatModel.MSG_Timestamp: name = "TimestampView.qml"; break
        case WaChatModel.MSG_Text: name = "MessageView.qml"; break
        case WaChatModel.MSG_Image: name = "ImageView.qml"; break
        case WaChatModel.MSG_Video: name = "VideoView.qml"; break
        case WaChatModel.MSG_Audio: name = "AudioView.qml"; break
        case WaChatModel.MSG_Voice: name = "VoiceView.qml"; break
        case WaChatModel.MSG_VoiceCall: name = "VoiceCallView.qml"; break
        case WaChatModel.MSG_Document: name = "DocumentView.qml"; break
        case WaChatModel.MSG_ContactCard: name = "ContactView.qml"; break
        case WaChatModel.MSG_Location: name = "MapView.qml"; break
        case WaChatModel.MSG_SystemMessages: name = "SysView.qml"; break
        case WaChatModel.MSG_Unsent: name = "UnsentView.qml"; break
        }
        return name === "" ? "" : Qt.resolvedUrl(name)
    }
}
