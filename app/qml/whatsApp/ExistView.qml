import "../chat" as Shared

// The shared ExistView: a file the phone holds that the backup lacks says
// so (or that it could not be looked up), as the Messages pane does; one
// never downloaded asks for that first.
Shared.ExistView {
    sentence: !row.absent ? qsTranslate("QObject", "Before restoring data, please download the file first!")
              : row.chatModel.manifestDamaged()
                ? qsTranslate("QObject", "This attachment could not be looked up: the backup's Manifest.db is damaged.")
                : qsTranslate("QObject", "This attachment is not in the backup.")
}
