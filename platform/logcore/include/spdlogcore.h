#pragma once

// The logging library every deliverable writes through. Each module (the
// program or a shared library) opens its own log file once; later entries
// from that module go to it. Nothing here throws.

#ifdef __cplusplus
extern "C" {
#endif

#define SPDLOGCORE_API __attribute__((visibility("default")))

enum SpdLogLevel
{
    SPDLOG_LEVEL_INFO = 2,
    SPDLOG_LEVEL_ERROR = 4
};

// Opens the calling module's log. fileName is taken relative to the log
// folder unless it is absolute. Calling it again is harmless. Only a
// regular file of this user's is written (never through a link); anything
// else at its place is left as it is, and a fresh file beside it takes the
// entries, which stderr tells once.
SPDLOGCORE_API void InitSpdLogA(const char *fileName, const char *reserved);
SPDLOGCORE_API void InitSpdLogW(const wchar_t *fileName, const wchar_t *reserved);

// One entry, formatted printf-style. Wide formats follow glibc: %ls for a
// wide string, %s for a narrow one.
SPDLOGCORE_API void SpdLogA(const char *sourceFile, int line, int level, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
SPDLOGCORE_API void SpdLogW(const char *sourceFile, int line, int level, const wchar_t *format, ...);

SPDLOGCORE_API void SpdLogEnableConsoleOutput(bool enable);

// For a command-line tool, which makes no folder of its own: the process's
// logs go to QUENROW_LOG_DIR when it names an existing folder, else to
// standard error only. Called first, before anything opens a log; the
// folder is decided once per process.
SPDLOGCORE_API void SpdLogForCommandLineTool(void);

// The folder logs are written to: QUENROW_LOG_DIR when set, else "log" in
// the person's data folder (PersonFolders::data()); never beside the
// binaries, which an installed program shares with every user. Empty for a
// command-line tool that logs to standard error.
SPDLOGCORE_API const char *SpdLogFolder(void);

#ifdef __cplusplus
}
#endif
