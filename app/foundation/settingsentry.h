#pragma once

#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Keys of the user's settings store that several parts of the program share.
namespace SettingsKey
{
    inline const QString Language = QStringLiteral("Language");
    inline const QString RecoverPath = QStringLiteral("RecoverPath");
    inline const QString ImportBackupPath = QStringLiteral("ImportBackupPath");
    inline const QString ICloudAccount = QStringLiteral("iCloudAccount");
    inline const QString LocalAmds = QStringLiteral("LocalAMDS");
    inline const QString FirstLaunch = QStringLiteral("firstLaunch");
    inline const QString AppFirstCycle = QStringLiteral("AppFirstCycle");
    inline const QString DataRoot = QStringLiteral("DataRoot");
    inline const QString RubbishProgram = QStringLiteral("RubbishProgram");
    // The backup folders the program has written to, for the start's look
    // for what a crash left there.
    inline const QString BackupFolders = QStringLiteral("BackupFolders");
}

// The program's options, its language choice, the folders to delete at quit
// and its well-known folders.
//
// Scopes of a value: in memory only; the user's settings store (a file of
// mode 0600 in a folder of 0700, whatever the umask); the language as its
// id (5 to 14); the stored language name as text. A scoped enum, so
// that a default value passed where the scope belongs does not compile.
class SettingsEntry : public QObject
{
    Q_OBJECT

public:
    enum class Scope
    {
        Memory = 0,
        User = 1,
        LanguageId = 2,
        LanguageName = 3
    };
    static constexpr Scope MemoryScope = Scope::Memory;
    static constexpr Scope UserScope = Scope::User;
    static constexpr Scope LanguageIdScope = Scope::LanguageId;
    static constexpr Scope LanguageNameScope = Scope::LanguageName;
    static constexpr int DefaultLanguageId = 5;

    explicit SettingsEntry(QObject *parent = nullptr);
    static SettingsEntry *instance();

    void setValue(const QString &key, const QVariant &value, Scope scope);
    QVariant value(const QString &key, Scope scope, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key, Scope scope) const;

    QString languageName(int id) const;
    int languageId(const QString &name) const;
    // The locale of the language chosen in the menu (English until one is
    // chosen): the order a person reads their names in.
    QLocale languageLocale() const;

    // An outside program or endpoint: the environment variable when set, else
    // the setting under key, else the built-in fallback.
    QString endpoint(const char *envName, const QString &key, const QString &fallback) const;
    // The deletion program: QUENROW_RUBBISH, else the setting, else
    // "rubbish" among the program's helpers (ProgramFolders).
    QString rubbishProgram() const;

    void addCleanupPath(const QString &path);
    QStringList cleanupPaths() const;
    // The "Quenrow(iOS)_Backup" folders that a full clean-up removes: for each
    // listed path the backup folder holding it, else the one at its volume
    // root (volumeRootOf); only folders of this user's, never a link.
    QStringList backupFolderCandidates() const;
    void cleanBackupFolders(bool allDrives, bool viaCleaner);

    QString logPath() const;
    // Where the program's backups, decrypted copies and downloads go: the
    // "Quenrow(iOS)_Backup" folder at the data root (QUENROW_DATA_ROOT or
    // the setting "DataRoot", else the volume with the most free space)
    // when it is or could be made a writable folder, else the one in the
    // person's data folder. Asking makes nothing: the folder may not exist
    // (diskFreeBytes() measures its volume all the same); what writes there
    // (a device backup, a decryption, a download) makes the folders it
    // writes.
    // A data root on a volume that keeps no modes (volumeKeepsModes) is
    // passed over for the person's folder as well.
    QString backupRootPath() const;
    QString fallbackBackupRootPath() const;
    // Makes the backup folder before something is written there, for the
    // person alone (makePrivateFolder), and returns it. Where its volume
    // cannot keep it so (a FAT stick keeps no modes) or it is not this
    // user's, the one in the person's data folder is made and returned
    // instead, and an empty folder made at the first is taken away again.
    // The folder is remembered (rememberBackupFolder).
    QString makeBackupRoot() const;
    // Keeps, in the user's settings, the backup folder that path lies in
    // (nothing for a path outside one), before anything is written there:
    // a later start looks there for what a crash left. From any thread.
    void rememberBackupFolder(const QString &path) const;
    // Every backup folder the program may have written to: those
    // remembered, the one at each local volume's root (localVolumeRoots),
    // the data root's and the person's own. Whether they exist is not asked.
    QStringList knownBackupFolders() const;
    // The person's data folder (PersonFolders::data(): the logs, thumb.ini
    // and what the program keeps lie below it), not created here.
    QString dataPath() const;
    // "cache_media" in the person's cache folder (XDG), not created here.
    QString cacheMediaPath() const;
    QString desktopPath() const;
    QString resourcesPath() const;

private:
    mutable QMutex m_mutex; // guards the option map and the clean-up list
    QMap<QString, QVariant> m_options;
    QMap<int, QString> m_languages;
    QStringList m_cleanupPaths;
};
