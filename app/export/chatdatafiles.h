#pragma once

#include "devicedata.h"
#include "exportsink.h"
#include "recovererror.h"
#include "smsmessagelist.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

// The data files of the exported chat pages. Each is a streamed list,
// "window.dict=[" ... "]", of chat elements: the chat's head object (its
// closing brace turned into a comma), then "\"messages\":[\n", the messages
// joined by ",", and "\n],\n}". Only checked chats are written; running
// false stops between chats and still closes the list. The writers give
// the first file they could not write whole as an error, else NoError, and
// hand the checked chats they did not write to the sink
// (recordsNotReached).

// A name from a device inside a page's composed title ("%1's Messages"),
// between the Unicode isolate marks FSI and PDI: an Arabic name reads right
// to left in an English title and the title left to right around it, as
// <bdi> would have it (the pages draw the marked name as one).
QString isolatedName(const QString &name);

// folder/json/message.js of the checked Messages chats that have messages.
RecoverError::ErrorType writeSmsDataFile(const QString &folder, const QList<QVariant> &conversations,
                                         const std::atomic<bool> &running);
// The files of the messages of the checked chats of a chat category that
// go to its pages (ChatCount::isWritten), each as its writer names it, read
// from the store alone: no file is looked at, no text put together but a
// file's name.
void forEachChatFile(int category, const QList<QVariant> &chats, const std::function<void(const RecordFile &)> &visit);

// One Messages chat's messages part, from "\"messages\":[\n" to "\n],\n}".
void smsChatToJson(const QString &folder, const DeviceData::SmsMessageList &messages, QIODevice &file);

// The items of one LINE / WhatsApp chat's "messages" array.
void writeLineMessageList(const QString &folder, const int *sessionId, QIODevice &file);
void writeWaMessageList(const QString &folder, const int *sessionId, QIODevice &file);

// json/single, json/group and json/keep (LINE) or json/star (WhatsApp):
// each non-empty block gets contacts.js, common.js and its page. owner is
// the source name (LINE) or the owner's phone number (WhatsApp).
RecoverError::ErrorType writeLineDataFiles(const QString &folder, const QString &owner,
                                           const QList<QVariant> &conversations, const std::atomic<bool> &running);
RecoverError::ErrorType writeWhatsAppDataFiles(const QString &folder, const QString &owner,
                                               const QList<QVariant> &conversations,
                                               const std::atomic<bool> &running);
