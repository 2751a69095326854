// libVolsark: the run-time interface over the backup decrypter.

#include "backupdecrypter.h"
#include "spdlogcore.h"
#include "utf8codec.h"
#include "volsark.h"

namespace
{
    // Maps each decrypter error to the C interface's code, one case per enumerator.
    VolsarkError errorOf(volsark::DecryptError error)
    {
        using volsark::DecryptError;
        switch (error) {
        case DecryptError::None: return VOLSARK_OK;
        case DecryptError::NotEncrypted: return VOLSARK_NOT_ENCRYPTED;
        case DecryptError::OutputNotEmpty: return VOLSARK_OUTPUT_NOT_EMPTY;
        case DecryptError::BadKeybag: return VOLSARK_BAD_KEYBAG;
        case DecryptError::WrongPassword: return VOLSARK_WRONG_PASSWORD;
        case DecryptError::BadManifest: return VOLSARK_BAD_MANIFEST;
        case DecryptError::ReadFailed: return VOLSARK_READ_FAILED;
        case DecryptError::NoSpace: return VOLSARK_NO_SPACE;
        case DecryptError::WriteFailed: return VOLSARK_WRITE_FAILED;
        case DecryptError::NotPrivate: return VOLSARK_NOT_PRIVATE;
        case DecryptError::Stopped: return VOLSARK_STOPPED;
        }
        // Reached only by a value outside the enumerators, which is then reported as a write
        // failure.
        return VOLSARK_WRITE_FAILED;
    }

    class VolsarkMgr final : public IVolsarkMgr
    {
    public:
        bool DecryptBackup(std::wstring backupPath, std::wstring cryptPath, std::wstring password,
                           VolsarkProgressCallback progress, std::atomic<bool> *stopFlag) override
        {
            // Same run with no failure record, so only the true/false result reaches the caller.
            return DecryptBackupExplained(std::move(backupPath), std::move(cryptPath), std::move(password), progress,
                                          stopFlag, nullptr);
        }

        bool DecryptBackupExplained(std::wstring backupPath, std::wstring cryptPath, std::wstring password,
                                    VolsarkProgressCallback progress, std::atomic<bool> *stopFlag,
                                    VolsarkFailure *failure) override
        {
            // The decrypter takes narrow UTF-8 paths and password, so each wide string is
            // converted first.
            volsark::BackupDecrypter decrypter(utf8codec::encode(backupPath), utf8codec::encode(cryptPath),
                                               utf8codec::encode(password));
            // Without a callback the decrypter keeps its own progress setting.
            if (progress)
                decrypter.setProgress(progress);
            decrypter.setStopFlag(stopFlag);
            const volsark::DecryptResult result = decrypter.run();
            // Filled whether or not the run succeeded, so the fields are overwritten on success
            // too.
            if (failure) {
                failure->error = errorOf(result.error);
                failure->path = utf8codec::decode(result.detail);
                failure->systemError = result.systemError;
            }
            return result.ok();
        }

        // Needs no password: it only reports whether the folder is encrypted.
        bool CheckIOSBackupEncrypt(std::wstring backupPath) override
        {
            return volsark::isBackupEncrypted(utf8codec::encode(backupPath));
        }
    };
}

extern "C" VOLSARK_API bool InitVolsarkMgr(IVolsarkMgr **out)
{
    if (!out)
        return false;
    // The calling module here is this library, so its entries go to Volsark.log; a repeated call
    // is harmless.
    InitSpdLogA("Volsark.log", nullptr);
    // A function-local static, built once on the first call; every call hands out the same object,
    // which the caller must not delete.
    static VolsarkMgr manager;
    *out = &manager;
    return true;
}
