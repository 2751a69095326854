/*
 * Builds device records of each kind in memory and wraps them in QVariant, so view tests can fill
 * the DeviceParser store and then read back what models and pictures show. Each record builder
 * copies its arguments into one DeviceData struct and derives display texts from the numbers with
 * fixed patterns, so a test can predict them. The deleted, state and checkable arguments go to the
 * same deleted, reserved (reserved2 for contacts) and finished fields in every builder. seedStore
 * and stored share the parser singleton's DeviceGroup slot, so records seeded in one test stay
 * there until they are replaced. The colour helpers judge rendered images by averages and
 * thresholds rather than by exact pixels.
 */
#pragma once

#include "devicedata.h"
#include "recordaccess.h"
#include "deviceparser.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QVariant>

// Records and stores for the view tests, built in code.
namespace ViewFixtures {

inline QVariant call(const QString &name, const QString &number, qint64 date, bool outgoing = false,
                     int status = 0, bool deleted = false, int state = 0, bool checkable = true)
{
    DeviceData::CHFTInfo record;
    record.displayName = name;
    record.value = number;
    record.date = date;
    // The day is date % 28 + 1, padded to two digits, so it always falls in 01..28. For example,
    // 1600000000 % 28 is 4, which gives "2023-01-05 10:00:00".
    record.dateText = QStringLiteral("2023-01-%1 10:00:00").arg(date % 28 + 1, 2, 10, QLatin1Char('0'));
    // The minute digit is date % 10 and is not padded. Every date that calls() makes is a multiple
    // of 60 plus 1600000000, so those records all read "00:00:00".
    record.durationText = QStringLiteral("00:0%1:00").arg(date % 10);
    record.originated = outgoing ? 1 : 0;
    record.disconnectedCause = quint16(status);
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

inline QVariant voice(const QString &title, const QString &sender, qint64 date, const QString &size,
                      bool deleted = false, int state = 0, bool checkable = true)
{
    DeviceData::VMMInfo record;
    record.title = title;
    record.sender = sender;
    record.date = date;
    record.dateText = QStringLiteral("2023-02-%1 09:30:00").arg(date % 28 + 1, 2, 10, QLatin1Char('0'));
    // The seconds are date % 60, padded to two digits. For example, 1600000005 gives "00:00:05".
    record.durationText = QStringLiteral("00:00:%1").arg(date % 60, 2, 10, QLatin1Char('0'));
    record.sizeText = size;
    // The byte size is tied to the date rather than to sizeText, so sorting by size gives the same
    // order as sorting by date.
    record.size = date * 1000;
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

inline QVariant media(const QString &name, int kind, const QString &path, qint64 time = 1600000000,
                      bool deleted = false, int state = 0, bool checkable = true, const QString &preview = QString())
{
    DeviceData::MediaInfo record;
    record.name = name;
    // The suffix is the text after the last dot, so "clip.mov" gives "mov". A name without a dot
    // is taken whole.
    record.suffix = name.section(QLatin1Char('.'), -1);
    record.path = path;
    record.preview = preview;
    record.time = time;
    record.mediaKind = quint16(kind);
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

inline QVariant document(const QString &name, const QString &format, qint64 size, bool deleted = false,
                         int state = 0, bool checkable = true)
{
    DeviceData::DocumentInfo record;
    record.name = name;
    record.suffix = format;
    record.size = size;
    // Integer division rounds down, so 1536 bytes reads "1 KB" and anything under 1024 bytes reads
    // "0 KB".
    record.sizeText = QStringLiteral("%1 KB").arg(size / 1024);
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

inline QVariant page(const QString &title, const QString &url, const QString &folder, qint64 time,
                     bool deleted = false, int state = 0, bool checkable = true)
{
    DeviceData::SafariInfo record;
    record.title = title;
    record.url = url;
    record.text3 = folder;
    record.time = time;
    // Formatting in UTC keeps the text the same whatever the test machine's time zone is.
    record.timeText = QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

// n calls "Caller i" / "+1555000i", one in five deleted (i % 5 == 4), dates
// rising with i.
inline QList<QVariant> calls(int n)
{
    // For i = 3 the record is "Caller 3", "+15550000003", dated 1600000180 and outgoing (3 % 3 ==
    // 0), with status 0 because 3 % 4 != 0. i = 0 and every fourth i after it get status 2.
    QList<QVariant> list;
    for (int i = 0; i < n; ++i)
        list.append(call(QStringLiteral("Caller %1").arg(i), QStringLiteral("+1555%1").arg(i, 7, 10, QLatin1Char('0')),
                         1600000000 + i * 60, i % 3 == 0, i % 4 == 0 ? 2 : 0, i % 5 == 4));
    return list;
}

inline QVariant contact(const QString &name, const DeviceData::LabelledValues &phones = {}, bool deleted = false,
                        int state = 0, bool checkable = true, const QString &photo = QString())
{
    DeviceData::ContactInfo record;
    record.sortName = name;
    record.phones = phones;
    record.photoPath = photo;
    record.deleted = deleted;
    record.reserved2 = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

// n contacts "Contact i" with the phone "+4470i", one in four deleted
// (i % 4 == 3).
inline QList<QVariant> contacts(int n)
{
    // For i = 3 the contact is "Contact 3" with the number "+44703", and it is deleted. The number
    // is not padded.
    QList<QVariant> list;
    for (int i = 0; i < n; ++i)
        list << contact(QStringLiteral("Contact %1").arg(i),
                        {{QStringLiteral("_$!<Mobile>!$_"), QStringLiteral("+4470%1").arg(i)}}, i % 4 == 3);
    return list;
}

inline DeviceData::MediaInfo attachment(const QString &name, int kind, const QString &path = QString(),
                                        bool deleted = false, const QString &preview = QString())
{
    DeviceData::MediaInfo media;
    media.name = name;
    media.path = path;
    // An empty preview falls back to the path, so an attachment given only a path still has
    // something to preview.
    media.preview = preview.isEmpty() ? path : preview;
    media.mediaKind = quint16(kind);
    media.deleted = deleted;
    return media;
}

inline QVariant note(const QString &title, const QString &body, qint64 created, bool deleted = false,
                     const QList<DeviceData::MediaInfo> &attachments = {}, bool locked = false, int state = 0,
                     bool checkable = true)
{
    DeviceData::NotesInfo record;
    record.title = title;
    record.body = body;
    record.created = created;
    // A creation time of zero leaves createdText empty instead of making up a day.
    record.createdText = created ? QStringLiteral("2023-03-%1 08:00:00").arg(created % 28 + 1, 2, 10, QLatin1Char('0'))
                                 : QString();
    record.attachments = attachments;
    record.locked = locked;
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

// An event (start and end given) or a reminder (creation and reminder date).
inline QVariant entry(const QString &title, qint64 start, qint64 end, bool deleted = false,
                      const QList<DeviceData::MediaInfo> &attachments = {}, int state = 0, bool checkable = true)
{
    DeviceData::CalenderReminderInfo record;
    record.title = title;
    record.start = start;
    record.end = end;
    // Zero maps to an empty text, so an entry can leave out its start or its end. Any other time
    // gives a May day of time % 28 + 1.
    auto text = [](qint64 time) {
        return time ? QStringLiteral("2024-05-%1 09:00:00").arg(time % 28 + 1, 2, 10, QLatin1Char('0')) : QString();
    };
    record.startText = text(start);
    record.endText = text(end);
    record.attachments = attachments;
    record.deleted = deleted;
    record.reserved = quint16(state);
    record.finished = checkable;
    return QVariant::fromValue(record);
}

inline void seedStore(int type, const QList<QVariant> &records)
{
    // This replaces, in the shared parser, whatever a previous test stored for this type.
    DeviceParser::instance()->setRecords(DeviceData::DeviceGroup, type, records);
}

inline QList<QVariant> stored(int type)
{
    return DeviceParser::instance()->records(DeviceData::DeviceGroup, type);
}

// What a model's rows show in one column, as assistive tools read it.
inline QStringList shownTexts(const QAbstractItemModel *model, int column)
{
    // Only rows directly under the root index are read. The role read is AccessibleTextRole, not
    // DisplayRole.
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data(Qt::AccessibleTextRole).toString();
    return texts;
}

// The mean colour of a rectangle of an image.
inline QColor meanColour(const QImage &image, const QRect &rect)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    // Clipping to the image keeps pixelColor inside bounds. If the rectangle misses the image
    // entirely, the loops do not run, n stays 0 and an invalid QColor comes back.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    // Each channel is averaged with integer division, which truncates. For example, red values 100
    // and 101 give 100.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// How many pixels of an image are amber, the colour of the mark and words
// of a file the backup does not hold.
inline int amberPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red must beat green by more than 50, and green must beat blue by more than 40. For
            // example, (230, 150, 60) counts, while pure red (255, 0, 0) does not because its
            // green is not above its blue by 40.
            count += c.red() > c.green() + 50 && c.green() > c.blue() + 40 ? 1 : 0;
        }
    }
    return count;
}

// A check picture is "ticked" when its box is mostly the accent blue.
inline bool looksTicked(const QColor &mean)
{
    // For example, a mean of (40, 120, 220) gives 180 and reads ticked, while a grey of (200, 200,
    // 200) gives 0 and does not.
    return mean.blue() - mean.red() > 60;
}

} // namespace ViewFixtures
