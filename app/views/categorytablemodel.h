#pragma once

#include "pagedrecordmodel.h"

#include <QAbstractTableModel>
#include <QVector>

#include <functional>

class AbsenceMarks;

// The base of the category table models: one row per record of a list of
// QVariant records (each a DeviceData record), shown a page at a time, with
// column 0 as the check-box column and the data columns from 1. Paging and
// the check boxes are PagedRecordModel's.
//
// Roles answered by the base, for a row inside the list:
// - Qt::DisplayRole (columns >= 1): cellText escaped for HTML, with the
//   keyword highlighted; Qt::ToolTipRole: cellText as it stands (escaped
//   inside markup when Qt would read it as rich text);
//   Qt::AccessibleTextRole: cellText (column 0: the text of column 1);
//   Qt::TextAlignmentRole: left, vertically centred.
// - Column 0: Qt::CheckStateRole, CheckableRole and CheckStateRole, from the
//   record (DeviceData::checkState, isCheckable).
// - DeletedRole in every column.
// - In the column a subclass names with markAbsentFiles, for a record whose
//   file the backup does not hold: AbsentRole, and Qt::AccessibleDescription
//   AbsentFileMark::description(); the size column of that row shows no size
//   ("—", nothing to assistive tools): the size a missing file was given is
//   none of the file's.
// - anything else: recordData() of the subclass.
class CategoryTableModel : public PagedRecordModel<QAbstractTableModel>
{
    Q_OBJECT

public:
    CategoryTableModel(int group, int typeId, QObject *parent = nullptr);

    // The keyword the display texts highlight. The caller repaints.
    QString keyword() const;
    void setKeyword(const QString &keyword);

    // Takes the texts of the language now loaded (updateTexts) and tells
    // the views that the headers and the shown cells changed.
    void retranslate();

    // What the cells show, as plain text; search and sort read it too.
    virtual QString cellText(const QVariant &record, int column) const = 0;
    // The record's time (TimeRole), and the column it is shown in (-1 none).
    virtual qint64 recordTime(const QVariant &record) const;
    virtual int dateColumn() const;
    // The record's size in bytes, and the column that shows it (-1 none).
    virtual qint64 recordSize(const QVariant &record) const;
    virtual int sizeColumn() const;
    virtual QString headerText(int section) const = 0;

    // Read straight from the list, for proxies and counts.
    bool rowContains(int row, const QString &keyword) const;
    bool isRowDeleted(int row) const;
    bool isRowCheckable(int row) const;
    int rowCheckState(int row) const;
    qint64 rowTime(int row) const;
    qint64 rowSize(int row) const;
    // Whether the row's cell in column shows no size: its file is not in
    // the backup (as found so far). Search passes such a cell by.
    bool showsNoSize(int row, int column) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // The record's file, the one the export copies ("" for none, which is
    // missing).
    using FileOf = std::function<QString(const QVariant &record)>;
    // Marks, in column, the rows whose file the backup does not hold (never
    // while a device is current: the file may be on the phone). A row's file
    // is looked for off the GUI thread the first time the row is painted or
    // read (AbsenceMarks); the row reads as present until the answer is
    // back, and the rows found missing are then changed (dataChanged with
    // AbsentRole and Qt::AccessibleDescriptionRole, one run of rows at a
    // time).
    void markAbsentFiles(int column, FileOf fileOf);

    // Texts the model keeps in the language loaded (the words it repeats
    // in every row) are taken again; by default there are none.
    virtual void updateTexts();
    // Roles beyond the base's for a record of the list.
    virtual QVariant recordData(const QVariant &record, int column, int role) const;

private:
    bool isAbsent(int row) const;
    void changeAbsentRows(const QVector<int> &rows);

    QString m_keyword;
    AbsenceMarks *m_marks = nullptr;
    int m_absentColumn = -1;
};
