/*
 * Marks the rows whose files the backup lacks by asking the shared AbsenceLookup in batches.
 * lookFor takes each row once and groups rows by file in the order asked. A zero-interval
 * single-shot timer then runs send after the current turn of the event loop, which hands all
 * gathered files over in one request. Each request carries the list counter, so take drops answers
 * that arrive after a reset, adds the newly missing rows to m_absent and emits them sorted.
 */
#include "absencemarks.h"

#include <algorithm>
#include <utility>

AbsenceMarks::AbsenceMarks(FileAt fileAt, QObject *parent)
    : QObject(parent)
    , m_fileAt(std::move(fileAt))
    , m_lookup(AbsenceLookup::instance())
{
    // With a zero interval, send runs once control returns to the event loop, so every lookFor of
    // the same turn joins one request.
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setInterval(0);
    connect(&m_sendTimer, &QTimer::timeout, this, &AbsenceMarks::send);
}

AbsenceMarks::~AbsenceMarks()
{
    if (m_lookup)
        m_lookup->cancel(this);
}

bool AbsenceMarks::isAbsent(int row) const
{
    return m_absent.contains(row) && AbsenceLookup::marksMissingFiles();
}

void AbsenceMarks::lookFor(int row)
{
    // With a device current nothing is asked, so the rows ask again once it
    // is gone.
    if (m_asked.contains(row) || !AbsenceLookup::marksMissingFiles())
        return;
    m_asked.insert(row);
    const QString file = m_fileAt(row);
    QVector<int> &rows = m_gathered[file];
    if (rows.isEmpty())
        m_gatheredOrder.append(file);
    rows.append(row);
    if (!m_sendTimer.isActive())
        m_sendTimer.start();
}

void AbsenceMarks::reset()
{
    ++m_list;
    m_absent.clear();
    m_asked.clear();
    m_gathered.clear();
    m_gatheredOrder.clear();
    m_sendTimer.stop();
    if (m_lookup)
        m_lookup->cancel(this);
}

void AbsenceMarks::send()
{
    if (m_gathered.isEmpty() || !m_lookup)
        return;
    // In the order asked: the rows painted first are answered first.
    const RowsByFile asked = std::exchange(m_gathered, RowsByFile());
    const QStringList files = std::exchange(m_gatheredOrder, QStringList());
    const quint64 list = m_list;
    m_lookup->request(files, this, [this, list, asked](const AbsenceLookup::Answers &answers) {
        take(list, asked, answers);
    });
}

void AbsenceMarks::take(quint64 list, const RowsByFile &asked, const AbsenceLookup::Answers &answers)
{
    // An answer for a list from before the last reset is stale: a request sent with m_list at 3
    // and then a reset that makes it 4 is ignored.
    if (list != m_list)
        return;
    QVector<int> rows;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer) {
        if (!answer.value())
            continue;
        for (int row : asked.value(answer.key())) {
            // Row r holds record r for the whole list; checked all the same.
            if (!m_absent.contains(row) && m_fileAt(row) == answer.key()) {
                m_absent.insert(row);
                rows.append(row);
            }
        }
    }
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    emit found(rows);
}
