#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

// The rows of one conversation in a chat pane's QML document, shared by the
// Messages, LINE and WhatsApp panes: a time stamp row above each record's
// message row, and rows the document (or the view) passes in as hashes keyed
// by role name.
//
// Record rows are made in data() by the subclass from its own records; the
// model keeps only their count or, once filtered or edited, an index of them
// (record << 1, | 1 for the message row). A filtered index of a large
// conversation is made on the search pool while the pane stays empty
// (isFiltering()). Hash rows follow the record rows unless inserted among
// them. Rows are announced in pages: firstRows at first, fetchStep() more on
// each fetchMore, the rest at once with loadAll.
class ChatPaneModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    ~ChatPaneModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Every row, announced or not.
    int totalRows() const;
    // True while the rows of a keyword are looked for.
    bool isFiltering() const;

    // A row given as a hash put at row (0 to the row count; else nothing).
    Q_INVOKABLE void insert(int row, const QVariantHash &hash);
    // Out-of-range rows are ignored.
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void append(const QVariantHash &hash);
    Q_INVOKABLE void clear();
    // Announces every row left (a jump to the newest message).
    Q_INVOKABLE void loadAll();
    Q_INVOKABLE QString title() const;
    // Whether the row is one of the messages, which assistive tools read and
    // the keys stop at (not a time stamp).
    Q_INVOKABLE bool isMessage(int row) const;
    // Whether a file the pane cannot show may be in the backup all the same:
    // the scan met a damaged Manifest.db (DeviceParser::manifestDamaged), so
    // the row says that it could not be looked up.
    Q_INVOKABLE bool manifestDamaged() const;


public slots:
    void setTitle(const QString &text);

signals:
    void titleChanged(const QString &text);
    // The rows of a conversation shown from the records are there.
    void conversationShown();

protected:
    // One row: a hash, or a record's time stamp or message row.
    struct Row
    {
        const QVariantHash *hash = nullptr;
        int record = -1;
        bool message = false;
        // Its place among the rows.
        int at = -1;
    };

    // Writes the index entries of the rows to show in order; false when
    // cancelled. Runs on the search pool.
    using IndexTask = std::function<bool(const std::atomic<bool> &cancelled, QVector<quint32> &index)>;

    // firstRows rows are announced at once; appended rows are announced
    // one by one while no more than appendAnnounced rows are.
    ChatPaneModel(int firstRows, int appendAnnounced, QObject *parent);

    virtual QVariant rowData(const Row &row, int role) const = 0;
    // The rows one fetchMore announces, shown rows being announced.
    virtual int fetchStep(int shown) const = 0;
    virtual bool isMessageRow(const Row &row) const = 0;
    // The subclass's records are gone (clear()).
    virtual void recordsCleared() {}

    // Replaces every row by those of recordCount records. With everyRecord
    // each record has both rows and no index is made; else task makes it, at
    // once up to inlineRecords records (-1: never at once).
    void showRecords(int recordCount, bool everyRecord, const IndexTask &task, int inlineRecords);
    // Replaces every row by the hashes; shown of them announced.
    void showHashes(const QList<QVariantHash> &hashes, int shown);
    // The rows made from records, and the one at row.
    int recordRows() const;
    Row rowAt(int row) const;

private:
    struct FilterJob;

    void applyIndex(const std::shared_ptr<FilterJob> &job, const QVector<quint32> &index);
    void cancelFilter();
    void materializeIndex();
    void resetRows();

    const int m_firstRows;
    const int m_appendAnnounced;
    int m_records = 0;
    bool m_everyRecord = false;
    QVector<quint32> m_index;
    // Rows inserted among the record rows, which the index points at.
    QList<QVariantHash> m_inserted;
    // Rows after the record rows.
    QList<QVariantHash> m_hashes;
    int m_shown = 0;
    QString m_title;
    std::shared_ptr<FilterJob> m_filter;
};
