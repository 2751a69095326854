#pragma once

// The decryption behind libVolsark and volsark-decrypt: an encrypted backup
// folder (Manifest.plist with its keybag, an encrypted Manifest.db, files at
// xx/<fileID>) becomes a plain one. The backup is untrusted input.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace volsark
{
    enum class DecryptError
    {
        None,
        NotEncrypted,
        OutputNotEmpty,
        BadKeybag,
        WrongPassword,
        BadManifest, // Manifest.db or its key cannot be decrypted
        ReadFailed,
        NoSpace,     // the output's disk is full
        WriteFailed, // the output folder cannot hold the files (systemError tells why)
        NotPrivate,  // the output's volume would let others read it
        Stopped
    };

    struct DecryptResult
    {
        DecryptError error = DecryptError::None;
        // The file that could not be read; the output folder for the
        // failures of the output.
        std::string detail;
        int systemError = 0; // errno of a read or write that failed
        int decrypted = 0;
        int skipped = 0;

        bool ok() const { return error == DecryptError::None; }
        // One line naming the cause, for people.
        std::string message() const;
        // The output could not take the copy: no space, a folder that cannot
        // hold the files, one that is not empty or not private.
        bool outputFailed() const;
    };

    class BackupDecrypter
    {
    public:
        BackupDecrypter(std::string backupPath, std::string cryptPath, std::string password);

        void setProgress(std::function<void(int done, int total)> progress) { m_progress = std::move(progress); }
        void setStopFlag(const std::atomic<bool> *stopFlag) { m_stopFlag = stopFlag; }
        // Called once every file is decrypted, before the plists are
        // copied: a point where tests hold the run.
        void setBeforePlists(std::function<void()> hook) { m_beforePlists = std::move(hook); }

        DecryptResult run();

    private:
        std::string m_backupPath;
        std::string m_cryptPath;
        std::string m_password;
        std::function<void(int, int)> m_progress;
        std::function<void()> m_beforePlists;
        const std::atomic<bool> *m_stopFlag = nullptr;
    };

    // Manifest.plist's IsEncrypted; without it, whether Manifest.db holds
    // something that is not a plain SQLite database.
    bool isBackupEncrypted(const std::string &backupPath);

    // The primitives, exposed for known-answer tests.
    // RFC 3394 unwrap; false when the integrity check fails.
    bool aesUnwrap(const std::string &kek, const std::string &wrapped, std::string &key);
    std::string pbkdf2Sha1(const std::string &password, const std::string &salt, int iterations, int length);
    std::string pbkdf2Sha256(const std::string &password, const std::string &salt, int iterations, int length);
}
