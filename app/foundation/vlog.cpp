#include "vlog.h"

#include "spdlogcore.h"

#include <string>

namespace
{
    // Entries name the helper header and fixed lines, as every log reader of
    // this program has seen them.
    const char *const kSourceFile = "vlog.h";
    const int kInfoLine = 51;
    const int kErrorLine = 69;

    void write(int line, int level, const QString &text)
    {
        // The text goes in as a value, never as the format: a '%' in it
        // must come out as it is. On glibc a wide string needs %ls.
        const std::wstring wide = text.toStdWString();
        SpdLogW(kSourceFile, line, level, L"%ls", wide.c_str());
    }
}

void vlogInit()
{
    InitSpdLogW(L"app.txt", nullptr);
}

void vlogInitCommandLine()
{
    SpdLogForCommandLineTool();
    vlogInit();
}

void vlogInfo(const QString &text)
{
    write(kInfoLine, SPDLOG_LEVEL_INFO, text);
}

void vlogError(const QString &text)
{
    write(kErrorLine, SPDLOG_LEVEL_ERROR, text);
}
