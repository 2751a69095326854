#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVector>

// What the program knows of each of its categories, written once: the id
// the store files its records under (a DeviceData::DataCategory), the engine
// category whose records fill it, its name, its pictures and group as the
// windows show them, how its records are held and shown, and the category
// that holds its attachments. Code that needs one of these facts asks here
// rather than keeping a list of its own; the names are translated in this
// class's context.
class CategoryTable
{
    Q_DECLARE_TR_FUNCTIONS(CategoryTable)

public:
    // The two groups of the category lists.
    enum Group
    {
        SystemData,
        AppData
    };

    // How the scan-result page shows a category's records.
    enum Shape
    {
        Table, // rows of a table or list, with their detail
        Grid,  // tiles of pictures and files
        Pane   // a chat pane
    };

    // How the store holds a category's records.
    enum Store
    {
        Records,  // one list (DeviceParser::records)
        Chats,    // one list of chats; the chat view counts them by their kind
        ChatFiles // one list per chat (DeviceParser::sessionMap)
    };

    struct Row
    {
        int id;               // DataCategory: the store's key and the user's choice
        int engineBit;        // the DbAppCategory bit whose records fill it
        const char *name;     // English, as the program shows it; displayName gives the user's language
        const char *folder;   // the export's folder where it is not the name; null otherwise
        int attachmentId;     // the category holding its attachments; 0 without one
        Group group;
        Shape shape;
        Store store;
        bool fromPhone;       // the device flow reads it from the phone itself, not from its backup
        const char *icon;     // its picture under :/Images/native/ (card and list row)
        const char *listIcon; // the list row's own picture where it differs; null otherwise
    };

    // Every category in id order, each attachment category after its owner.
    static const QVector<Row> &rows();
    // Null for an id that is no category.
    static const Row *find(int id);
    // A category that holds another one's attachments: scanned and chosen
    // only through its owner.
    static bool isAttachment(int id);
    // The engine category that fills id (an attachment category's is its
    // owner's); 0 for an id that is no category.
    static int engineBit(int id);
    // The engine category a scan of the chosen id runs; 0 for attachment
    // categories and for ids that are no category.
    static int scanBit(int id);

    // In the user's language; empty for an id that is no category.
    static QString displayName(int id);
    // The export's folder of the category, in the user's language.
    static QString folderName(int id);
    static const char *groupName(Group group);
    // A name of this table (a category's or a group's, in English) in the
    // user's language: the lists keep the English name and translate it
    // when they show it.
    static QString translated(const QString &name);
    // The resource paths of its pictures; empty for an id that is no category.
    static QString iconPath(int id);
    static QString listIconPath(int id);
    // The store holds id per chat, or as a list of chats.
    static bool isChatFiles(int id);
    static bool isChats(int id);
    // The device flow reads id from the phone itself; any of ids.
    static bool isFromPhone(int id);
    static bool anyFromPhone(const QList<int> &ids);
};
