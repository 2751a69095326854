#pragma once

#include <QIODevice>
#include <QScopedPointer>
#include <QString>

#include <functional>

// One file of the export, written whole or not at all: it is written under
// a hidden temporary name (ExportLeftovers::partPrefix) and takes its name
// only once complete, never over a file that is there: a name taken on disk
// moves on to "name(1).ext", "name(2).ext", ... A crash leaves no cut-short
// file under a name a person opens; its temporary goes with the run's other
// leftovers.
class WholeFile
{
public:
    // With a folder root, the folders missing between it and the file's are
    // made only as the file takes its name (its temporary lies in the
    // nearest one there); without, the file's folder is made at open.
    explicit WholeFile(const QString &path, const QString &folderRoot = QString());
    ~WholeFile();

    // Creates the temporary; false with error() set when it cannot.
    bool open();
    bool isOpen() const { return m_fd >= 0; }
    // The temporary's descriptor, and a device on it for the writers
    // (small writes gather in 16 KiB; a failed write keeps its errno for
    // error(), seen at the latest at commit).
    int handle() const { return m_fd; }
    QIODevice &file();

    // Flushes and closes the temporary and gives it its name (renumber
    // false: a name taken is a failure, EEXIST). durable: its data reach
    // the disk first. False, with error() set and the temporary gone, when
    // anything fails.
    bool commit(bool renumber = true, bool durable = false);
    // Drops the temporary.
    void discard();

    // The name it took once committed, else the one asked for.
    QString path() const { return m_path; }
    // The errno of the last failure, 0 when none.
    int error() const { return m_error; }

    // Gives an existing temporary (a hidden name of ours in the folder or
    // one above it below folderRoot) the name path, as commit does;
    // written is where it went. errno on failure (the temporary stays).
    static int place(const QString &temporary, const QString &path, const QString &folderRoot, bool renumber,
                     QString *written);
    // The folder a temporary for path is made in: path's folder, or with a
    // folder root, the nearest folder there between the two.
    static QString temporaryFolder(const QString &path, const QString &folderRoot);
    // Makes the folders missing between folderRoot and folder; errno or 0.
    static int makeFolders(const QString &folder, const QString &folderRoot);

    // Tests: where device(path) names a device ("/dev/full"), the file for
    // path is written to it instead of a temporary, and never takes a name.
    using DeviceFor = std::function<QString(const QString &path)>;
    static void setDeviceFor(DeviceFor device);

private:
    Q_DISABLE_COPY(WholeFile)

    QString m_path;
    QString m_root;
    QString m_temporary;
    int m_fd = -1;
    int m_error = 0;
    QScopedPointer<QIODevice> m_file;
};
