#pragma once

#include "devicedata.h"
#include "exportsink.h"

#include <QJsonObject>
#include <QString>

// The JSON objects of one chat message and one chat head as the exported
// chat pages read them. Attachments are copied or queued into the folder's
// "resource/Attachment"; a message whose file is not queued is counted at
// once, a queued one when its copy ends.

// One record written without a file to copy (a message, or a chat's own
// element): processed and succeeded now.
void countWrittenRecord();

// The file a message's row copies into resource/Attachment (RecordFile),
// read from the record alone; false for a message without one (a WhatsApp
// file the phone never downloaded is none).
bool smsMessageFile(const DeviceData::SMSInfo &message, RecordFile &file);
bool waMessageFile(const DeviceData::WaMessageInfo &message, RecordFile &file);
bool lineMessageFile(const DeviceData::LineInfo &message, RecordFile &file);

// Appends text as a JSON string in the bytes QJsonDocument writes: UTF-8,
// only the quote, the backslash and control characters escaped.
void appendJsonString(QByteArray &out, const QString &text);

// One record whose attachment is the copy queued already for another record
// of the run (local_path localPath below folder): counted with that copy,
// or at once where the page wrote that file at once.
void countWithCopy(const QString &folder, const QString &source, const QString &localPath);

// Appends one Messages message with its "id" as compact JSON (members in
// sorted order, as QJsonDocument writes them); queued tells whether its
// attachment is there to link: its copy queued, or queued already for
// another message of the run (reusedPath: its local_path, else empty).
// Written directly: a message export holds millions of these.
void appendSmsMessageJson(QByteArray &out, const QString &folder, const DeviceData::SMSInfo &message, int id,
                          bool *queued, QString *reusedPath = nullptr);

// "name", "grpMembers" and "avatar" of a Messages chat head.
void chatMembersToJson(QJsonObject &head, const DeviceData::SMSSessionInfo &chat,
                       const DeviceData::SMSInfo &lastMessage);

// The members of one LINE / WhatsApp message element: item gets the
// message's own members, info the attachment and media members.
void chatMessageToJson(const QString &folder, const DeviceData::LineInfo &message, QJsonObject &item,
                       QJsonObject &info);
void waMessageToJson(const QString &folder, const DeviceData::WaMessageInfo &message, QJsonObject &item,
                     QJsonObject &info);
