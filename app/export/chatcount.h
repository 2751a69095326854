#pragma once

#include "exportsink.h"

#include <QString>
#include <QtGlobal>

// What a chat of Messages, WhatsApp or LINE counts among an export's
// records, said once for the Recover's total and for the writers: a chat
// that is written is a record of its own (its element of the page, with or
// without messages) beside one record per message; a chat that is not
// written counts nothing. A message whose attachment the backup lacks is
// processed but not written, and its file is named with the run's files not
// written.
namespace ChatCount
{
    // Whether the chat goes to its page: a Messages chat only with
    // messages, a LINE chat only of the kinds its pages hold (one-to-one,
    // group, Keep), every WhatsApp chat.
    bool isWritten(int category, quint16 chatKind, int messages);
    // Its messages and itself, or nothing when it is not written.
    quint64 records(int category, quint16 chatKind, int messages);
    // The writer has written a chat's own element.
    void chatWritten();
    // Whether the chats write a message more than once (WhatsApp: its
    // starred copy, a reply's quote), so that its file is known by its key
    // alone however many copies mention it.
    bool writesCopies(int category);
    // A message's attachment that the backup lacks, named as its copy for
    // the page under folder would have been. A file is one file not written
    // however often a run meets it (file.key): where the run also recovers
    // its entry of the chat's attachment list, that entry counts and names
    // it, else the first message that mentions it does; any other message,
    // its row written, counts as written.
    void attachmentNotWritten(int category, const QString &folder, const RecordFile &file);
}
