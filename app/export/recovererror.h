#pragma once

#include <QMetaType>

// The result of one exported file or of a writer: 0 copied, 3 not enough
// space, 4 the destination folder does not exist, 5 empty source path,
// 6 copy error, 7 download failed, 8 the source file is not in the backup
// (a local path that does not exist, and no device to copy from), 9 the file
// could not be looked up: the scanned backup's Manifest.db is damaged, 10 not
// written because the run stopped before it or while it was copied. 11 is
// no failure: the file was written, one of several files of its name in the
// backup that nothing tells apart, which the run tells of beside them.
namespace RecoverError
{
    enum ErrorType : int
    {
        NoError = 0,
        NotEnoughSpace = 3,
        DiskNotFound = 4,
        EmptySource = 5,
        CopyFailed = 6,
        DownloadFailed = 7,
        SourceMissing = 8,
        NotLookedUp = 9,
        RunStopped = 10,
        OneOfSeveral = 11
    };
    // Whether a file the run tells of was not written.
    inline bool isFailure(ErrorType error) { return error != NoError && error != OneOfSeveral; }
}

Q_DECLARE_METATYPE(RecoverError::ErrorType)
