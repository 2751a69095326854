import "../chat" as Shared

// The shared ExistView: a file the phone holds that the backup lacks says
// so, as the Messages pane does; one never downloaded asks for that first.
Shared.ExistView {
    sentence: row.absent ? qsTranslate("QObject", "This attachment is not in the backup.")
                         : qsTranslate("QObject", "Before restoring data, please download the file first!")
}
