#pragma once

// The backup-decryption library: decrypts an encrypted device backup folder
// into a plain one that scans like any unencrypted backup. Loaded at run time
// by the main program; the interface it hands out is never released.

#include <atomic>
#include <string>

#define VOLSARK_API __attribute__((visibility("default")))

// done counts up from 1 (Manifest.db decrypted) to total (finished).
using VolsarkProgressCallback = void (*)(int done, int total);

// Why a decryption failed. Only the keybag's own check of the password
// gives VOLSARK_WRONG_PASSWORD.
enum VolsarkError : int
{
    VOLSARK_OK = 0,
    VOLSARK_WRONG_PASSWORD = 1,
    VOLSARK_NOT_ENCRYPTED = 2,
    VOLSARK_BAD_KEYBAG = 3,
    VOLSARK_BAD_MANIFEST = 4,     // Manifest.db or its key cannot be decrypted
    VOLSARK_READ_FAILED = 5,      // path: the backup's file that cannot be read
    VOLSARK_NO_SPACE = 6,         // path: the output folder, whose disk is full
    VOLSARK_WRITE_FAILED = 7,     // path: the output folder, which cannot hold the files
    VOLSARK_NOT_PRIVATE = 8,      // path: the output folder, on a volume that keeps no modes
    VOLSARK_OUTPUT_NOT_EMPTY = 9, // path: the output folder
    VOLSARK_STOPPED = 10
};

struct VolsarkFailure
{
    VolsarkError error = VOLSARK_OK;
    std::wstring path;
    int systemError = 0; // the errno of a read or write that failed
};

class IVolsarkMgr
{
public:
    // Decrypts backupPath into cryptPath, which is created with its parents
    // and must not hold anything yet. The stop flag may be raised from
    // another thread; a stop returns false. False leaves nothing behind.
    virtual bool DecryptBackup(std::wstring backupPath, std::wstring cryptPath, std::wstring password,
                               VolsarkProgressCallback progress, std::atomic<bool> *stopFlag) = 0;
    // True when the backup in the folder is encrypted.
    virtual bool CheckIOSBackupEncrypt(std::wstring backupPath) = 0;
    // DecryptBackup that also tells, through failure when given, why it
    // returned false.
    virtual bool DecryptBackupExplained(std::wstring backupPath, std::wstring cryptPath, std::wstring password,
                                        VolsarkProgressCallback progress, std::atomic<bool> *stopFlag,
                                        VolsarkFailure *failure) = 0;

protected:
    ~IVolsarkMgr() = default;
};

extern "C" VOLSARK_API bool InitVolsarkMgr(IVolsarkMgr **out);
