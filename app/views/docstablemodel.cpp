#include "docstablemodel.h"

#include "copyproxy.h"
#include "devicedata.h"
#include "formatutils.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewtext.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

using DeviceData::DocumentInfo;

namespace
{
    const DocumentInfo &documentOf(const QVariant &record)
    {
        return DeviceData::recordIn<DocumentInfo>(record);
    }

    constexpr int ToolTipWidth = 300;
}

DocsTableModel::DocsTableModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
    // A new list may come from another backup.
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        m_absent.clear();
        m_looking.clear();
        ++m_list;
    });
}

bool DocsTableModel::isAbsent(const QVariant &record) const
{
    // With a device current, a file that is not here may be on the phone.
    if (CopyProxy::hasCurrentDevice())
        return false;
    const QString &path = documentOf(record).path;
    if (path.isEmpty())
        return true;
    // Asked for the rows being painted: each file is looked for once.
    const auto it = m_absent.constFind(path);
    if (it != m_absent.constEnd())
        return it.value();
    lookFor(path);
    return false;
}

void DocsTableModel::lookFor(const QString &path) const
{
    if (m_looking.contains(path))
        return;
    m_looking.insert(path);
    // Off the GUI thread: a backup on a slow drive must not hold up painting.
    QPointer<DocsTableModel> model = const_cast<DocsTableModel *>(this);
    const quint64 list = m_list;
    QThreadPool::globalInstance()->start([model, path, list] {
        const bool absent = !QFileInfo::exists(path);
        QMetaObject::invokeMethod(
            qApp,
            [model, path, list, absent] {
                if (!model || model->m_list != list)
                    return;
                model->m_looking.remove(path);
                model->m_absent.insert(path, absent);
                if (absent && model->rowCount() > 0)
                    emit model->dataChanged(model->index(0, NameColumn), model->index(model->rowCount() - 1, NameColumn),
                                            {AbsentRole, Qt::AccessibleDescriptionRole});
            },
            Qt::QueuedConnection);
    });
}

void DocsTableModel::setToolTipFont(const QFont &font)
{
    m_toolTipFont = font;
}

int DocsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DocsTableModel::cellText(const QVariant &record, int column) const
{
    const DocumentInfo &document = documentOf(record);
    switch (column) {
    case NameColumn:
        return document.name;
    case FormatColumn:
        return document.suffix;
    case SizeColumn:
        return document.sizeText;
    default:
        return QString();
    }
}

QString DocsTableModel::headerText(int section) const
{
    switch (section) {
    case NameColumn:
        return tr("Name");
    case FormatColumn:
        return tr("Format");
    case SizeColumn:
        return tr("Size");
    default:
        return QString();
    }
}

QVariant DocsTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole && index.column() == NameColumn && index.isValid() && index.row() < recordCount()) {
        const QString name = documentOf(record(index.row())).name;
        return ViewText::toolTip(wrapTextToWidth(name, m_toolTipFont, ToolTipWidth, true));
    }
    return CategoryTableModel::data(index, role);
}

qint64 DocsTableModel::rowSize(int row) const
{
    return documentOf(records().at(row)).size;
}

QVariant DocsTableModel::recordData(const QVariant &record, int column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        return documentOf(record).deleted ? QColor(QStringLiteral("#e73e28")) : QColor(51, 51, 51);
    case SizeRole:
        return column == SizeColumn ? QVariant(documentOf(record).size) : QVariant();
    case AbsentRole:
        return column == NameColumn && isAbsent(record);
    case Qt::AccessibleDescriptionRole:
        if (column != NameColumn || !isAbsent(record))
            return QVariant();
        return QCoreApplication::translate("MediaListModel", "not in the backup");
    default:
        return QVariant();
    }
}

bool DocsTableModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    if (record.userType() != qMetaTypeId<DocumentInfo>() || role != Qt::DisplayRole || column < NameColumn
        || column > SizeColumn)
        return false;
    DocumentInfo document = record.value<DocumentInfo>();
    switch (column) {
    case NameColumn:
        document.name = value.toString();
        break;
    case FormatColumn:
        document.suffix = value.toString();
        break;
    default:
        document.sizeText = value.toString();
        break;
    }
    record = QVariant::fromValue(document);
    return true;
}
