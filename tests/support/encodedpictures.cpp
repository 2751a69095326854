/*
 * Builds test pictures in several formats by first writing the drawn image to an intermediate file
 * with QImageWriter and then running an external encoder on it through run(). Every public
 * function returns its output path on success and an empty string on failure, after fail() has
 * stored the reason in the file-wide g_lastError that lastError() hands out. encoded() turns an
 * encoder's result into that return value and deletes the intermediate files whatever the outcome.
 * jpegWithExif works in memory instead, splicing an APP1 segment into the encoded JPEG bytes
 * before writing them out.
 */
#include "encodedpictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Only written by fail(), never cleared, so after a success it still holds the reason for the last
// earlier failure.
QString g_lastError;

// Returns an empty QString so that a caller can end with `return fail(...)` and so report failure
// as the empty path.
QString fail(const QString &why)
{
    g_lastError = why;
    return QString();
}

// Runs an encoder to its end; false (with the reason kept) when it is
// missing, fails or leaves nothing at `output` (removed first unless the
// program changes it in place).
bool run(const QString &program, const QStringList &arguments, const QString &output, bool inPlace = false)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        fail(QStringLiteral("%1 is not installed (make test installs it)").arg(program));
        return false;
    }
    // Removing the output first means a stale file from an earlier run cannot satisfy the exists
    // check below; in-place edits such as tiffset's must keep the file they change.
    if (!inPlace)
        QFile::remove(output);
    QProcess process;
    // Merged channels put stderr into the failure text along with stdout.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(found, arguments);
    // A timeout after 60 s, a crash, a nonzero exit code or a missing output all count as failure.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !QFile::exists(output)) {
        fail(QStringLiteral("%1 %2 failed: %3")
                 .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll())));
        return false;
    }
    return true;
}

// The image as a lossless file beside `path`, for an encoder to read.
QString source(const QImage &image, const QString &path, const char *format)
{
    // For example path "/tmp/a.webp" with format "png" gives "/tmp/a.webp.source.png".
    const QString file = path + QStringLiteral(".source.") + QString::fromLatin1(format);
    QImageWriter writer(file, format);
    // Only the JPEG intermediate is lossy, so it gets a high quality; PNG needs no setting.
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(95);
    return writer.write(image) ? file : fail(QStringLiteral("cannot write %1").arg(file));
}

// Sources are removed on success and on failure alike; the path comes back only when ok.
QString encoded(bool ok, const QString &path, const QStringList &sources)
{
    for (const QString &file : sources)
        QFile::remove(file);
    return ok ? path : QString();
}

} // namespace

namespace EncodedPictures {

QString jpegWithExif(const QImage &image, const QString &path, const QByteArray &exifPayload)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    if (!writer.write(image))
        return fail(QStringLiteral("cannot encode a JPEG"));
    QByteArray bytes = buffer.data();
    if (!exifPayload.isEmpty()) {
        // The length field counts its own two bytes plus the payload but not the marker,
        // big-endian: a 100-byte payload gives 102, written as 0x00 0x66.
        const int length = exifPayload.size() + 2;
        const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + exifPayload;
        bytes.insert(2, app1); // right after the start of image
    }
    QFile file(path);
    // A short write counts as a failure, like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return path;
}

QString heic(const QImage &image, const QString &path, const QByteArray &exifPayload)
{
    // The intermediate JPEG is removed afterwards whether or not heif-enc succeeded.
    const QString jpeg = jpegWithExif(image, path + QStringLiteral(".source.jpg"), exifPayload);
    if (jpeg.isEmpty())
        return QString();
    const QString made = heicFromJpeg(jpeg, path);
    QFile::remove(jpeg);
    return made;
}

QString heicFromJpeg(const QString &jpeg, const QString &path)
{
    // No sources are passed, so the caller's JPEG is left in place.
    return encoded(run(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("90"), jpeg,
                                                     QStringLiteral("-o"), path},
                       path),
                   path, {});
}

QString avif(const QImage &image, const QString &path)
{
    const QString jpeg = source(image, path, "jpeg");
    if (jpeg.isEmpty())
        return QString();
    return encoded(run(QStringLiteral("heif-enc"), {QStringLiteral("--avif"), QStringLiteral("-q"),
                                                     QStringLiteral("90"), jpeg, QStringLiteral("-o"), path},
                       path),
                   path, {jpeg});
}

QString webp(const QImage &image, const QString &path)
{
    const QString png = source(image, path, "png");
    if (png.isEmpty())
        return QString();
    return encoded(run(QStringLiteral("cwebp"), {QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("90"),
                                                  png, QStringLiteral("-o"), path},
                       path),
                   path, {png});
}

QString animatedWebp(const QList<QImage> &frames, const QString &path)
{
    QStringList pngs;
    QStringList arguments{QStringLiteral("-loop"), QStringLiteral("0"), QStringLiteral("-d"), QStringLiteral("200")};
    for (int i = 0; i < frames.size(); ++i) {
        // Each frame's intermediate gets the path plus its index, e.g. "out.webp0.source.png",
        // "out.webp1.source.png"; if one cannot be written, the frames already written are
        // removed.
        const QString png = source(frames.at(i), path + QString::number(i), "png");
        if (png.isEmpty())
            return encoded(false, path, pngs);
        pngs << png;
        arguments << png;
    }
    // The options come first, then every frame file in order, then the output.
    arguments << QStringLiteral("-o") << path;
    return encoded(run(QStringLiteral("img2webp"), arguments, path), path, pngs);
}

QString tiff(const QImage &image, const QString &path)
{
    const QString png = source(image, path, "png");
    if (png.isEmpty())
        return QString();
    // The "TIFF:" prefix makes ImageMagick pick the format from the prefix rather than from the
    // path's extension.
    return encoded(run(QStringLiteral("convert"), {png, QStringLiteral("-compress"), QStringLiteral("lzw"),
                                                    QStringLiteral("TIFF:") + path},
                       path),
                   path, {png});
}

QString dng(const QImage &image, const QString &path)
{
    const QString png = source(image, path, "png");
    // The && chain stops at the first step that fails, and lastError then names that step; the
    // three tiffset steps run with inPlace set so the TIFF written by convert is not deleted
    // first.
    if (png.isEmpty())
        return QString();
    // A RAW reader takes linear RGB samples once the DNG version and the
    // linear-raw interpretation are set.
    const bool ok = run(QStringLiteral("convert"), {png, QStringLiteral("-type"), QStringLiteral("TrueColor"),
                                                    QStringLiteral("-depth"), QStringLiteral("16"),
                                                    QStringLiteral("-compress"), QStringLiteral("none"),
                                                    QStringLiteral("TIFF:") + path},
                        path)
                    && run(QStringLiteral("tiffset"), {QStringLiteral("-s"), QStringLiteral("50706"), QStringLiteral("1"),
                                                       QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), path},
                           path, true)
                    && run(QStringLiteral("tiffset"), {QStringLiteral("-s"), QStringLiteral("262"),
                                                       QStringLiteral("34892"), path},
                           path, true)
                    && run(QStringLiteral("tiffset"), {QStringLiteral("-s"), QStringLiteral("50708"),
                                                       QStringLiteral("Test Camera"), path},
                           path, true);
    return encoded(ok, path, {png});
}

// A negative count is taken from the end: on a 1000-byte file, -10 leaves 990 bytes. The result
// must be at least 0 and below the current size, so 1000, 2000 or -2000 on that file return false
// and leave it untouched.
bool truncate(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = bytes < 0 ? file.size() + bytes : bytes;
    return size >= 0 && size < file.size() && file.resize(size);
}

QString lastError()
{
    return g_lastError;
}

} // namespace EncodedPictures
