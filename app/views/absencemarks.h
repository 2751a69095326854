#pragma once

#include "absencelookup.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

// Which files of one list of records the backup does not hold, row by row
// (row r is record r). A row asks for its file when it is painted or read
// (lookFor), once; the asks of one turn of the event loop go to the
// AbsenceLookup together, and found() tells the rows whose files turned out
// missing as each batch answers. A row reads as present until then, and
// always while a device is current.
class AbsenceMarks : public QObject
{
    Q_OBJECT

public:
    // The file of the record at row: the one the export copies ("" for none,
    // which is missing).
    using FileAt = std::function<QString(int row)>;

    explicit AbsenceMarks(FileAt fileAt, QObject *parent = nullptr);
    ~AbsenceMarks() override;

    bool isAbsent(int row) const;
    void lookFor(int row);
    // A new list: what was found and asked is forgotten, and answers about
    // the old list are dropped.
    void reset();

signals:
    // Rows newly found missing, in ascending order.
    void found(const QVector<int> &rows);

private:
    using RowsByFile = QHash<QString, QVector<int>>;

    void send();
    void take(quint64 list, const RowsByFile &asked, const AbsenceLookup::Answers &answers);

    FileAt m_fileAt;
    QPointer<AbsenceLookup> m_lookup;
    QSet<int> m_absent;
    QSet<int> m_asked;
    RowsByFile m_gathered; // asked this turn, not yet sent
    QStringList m_gatheredOrder; // its files in the order asked
    QTimer m_sendTimer;
    quint64 m_list = 0;
};
