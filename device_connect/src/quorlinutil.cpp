/*
 * Text, path and file helpers: printf-style formatting into narrow and wide strings, replacement
 * of substrings, UTF-8 conversion, file checks and writing files for the person alone. Failures
 * come back as empty results or false rather than exceptions.
 */
#include "quorlinutil.h"

#include "pathseparators.h"
#include "privatefolder.h"
#include "utf8codec.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
    template <typename Text>
    void replaceAll(Text &text, const Text &search, const Text &replacement)
    {
        if (text.empty() || search.empty())
            return;
        // After each replacement the search resumes past the inserted text. For example, in "aa"
        // with "a" replaced by "ba": position 0 becomes "baa", the search resumes at 2 and gives
        // "baba", and the search from 4 ends, so the 'a' inside the first "ba" is never revisited.
        for (size_t at = text.find(search); at != Text::npos; at = text.find(search, at)) {
            text.replace(at, search.size(), replacement);
            at += replacement.size();
        }
    }
}

namespace QuorlinUtil
{
    std::string FormatString(const char *format, ...)
    {
        if (!format || !*format)
            return {};
        va_list arguments;
        va_start(arguments, format);
        va_list measure;
        // A copy is used for measuring because vsnprintf consumes the list it is given, and the
        // real write still needs the original.
        va_copy(measure, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        std::string text;
        if (length > 0) {
            // One extra character for the terminator, then trimmed. A length of 5 writes into 6
            // and ends at 5; a length of 0 or an error gives "".
            text.resize(size_t(length) + 1);
            std::vsnprintf(text.data(), text.size(), format, arguments);
            text.resize(size_t(length));
        }
        va_end(arguments);
        return text;
    }

    std::wstring FormatWString(const wchar_t *format, ...)
    {
        if (!format || !*format)
            return {};
        // vswprintf cannot measure its output; a memory stream grows as it writes.
        wchar_t *buffer = nullptr;
        size_t size = 0;
        FILE *stream = open_wmemstream(&buffer, &size);
        if (!stream)
            return {};
        va_list arguments;
        va_start(arguments, format);
        const int written = std::vfwprintf(stream, format, arguments);
        va_end(arguments);
        // The stream has to be closed before buffer and size hold the final text and its length.
        const bool closed = std::fclose(stream) == 0;
        // Frees the stream's buffer on every return below.
        std::unique_ptr<wchar_t, decltype(&std::free)> owner(buffer, &std::free);
        if (written < 0 || !closed || !buffer)
            return {};
        return std::wstring(buffer, size);
    }

    void ReplaceAll(std::string &text, const std::string &search, const std::string &replacement)
    {
        replaceAll(text, search, replacement);
    }

    void ReplaceAll(std::wstring &text, const std::wstring &search, const std::wstring &replacement)
    {
        replaceAll(text, search, replacement);
    }

    void NormalizeSeparators(std::wstring &path)
    {
        pathseparators::normalize(path);
    }

    std::string WStringToAnsi(const std::wstring &text)
    {
        return utf8codec::encode(text);
    }

    std::wstring AnsiToWString(const std::string &text)
    {
        return utf8codec::decode(text);
    }

    std::wstring Utf8ToWString(const std::string &text)
    {
        return utf8codec::decode(text);
    }

    bool IsFileExist(const std::string &path)
    {
        std::error_code ec;
        // The error_code overloads turn errors into false instead of throwing.
        return !path.empty() && fs::exists(path, ec);
    }

    bool IsRegularFile(const std::string &path)
    {
        std::error_code ec;
        return !path.empty() && fs::is_regular_file(path, ec);
    }

    std::string GetModuleDir()
    {
        std::error_code ec;
        // Linux only; an unreadable link gives an empty string.
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : exe.parent_path().string();
    }

    bool WriteDataToFile(const std::string &path, const void *data, size_t length)
    {
        const int fd = PrivateFolder::openFile(path);
        FILE *file = fd < 0 ? nullptr : fdopen(fd, "wb");
        if (!file) {
            // After a successful fdopen, fclose closes the descriptor; here it is closed by hand.
            if (fd >= 0)
                close(fd);
            return false;
        }
        // Zero length skips fwrite, so data may be null then.
        const bool written = length == 0 || std::fwrite(data, 1, length, file) == length;
        // A full disk may only show when the buffer is flushed.
        return std::fclose(file) == 0 && written;
    }
}
