#include "pathdoesnotexistdialog.h"

namespace
{
    QString noticeText(const QString &folder)
    {
        // The path as rich text that may wrap after each separator: a long
        // path would otherwise widen the text past the fixed dialog.
        const QString path = folder.toHtmlEscaped().replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
        //: %1 is the folder's path.
        return QObject::tr("The file path %1 does not exist, please change the path to export.<a style='color: "
                           "#558AF8;'href = \"#\"><br><br>Change the data export path")
            .arg(path);
    }
}

PathDoesNotExistDialog::PathDoesNotExistDialog(const QString &folder, QWidget *parent)
    : PathNoticeDialog(noticeText(folder), parent)
{
}
