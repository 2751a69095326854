#pragma once

// Where a program finds what ships with it, decided here for the program's
// foundation and the device library alike. In the build tree everything lies
// in the program's own folder, which the build marks with a file of its own.
// Anywhere else the program runs installed: its helper programs, libraries
// and data lie in the install layout's folders, relative to the program, and
// are never looked for beside it (bin/ may hold a system program that bears
// a helper's name). A missing layout folder is missing, not replaced.
//
// Needs the build's "installlayout.h" (QUENROW_INSTALL_LAYOUT_INCLUDE).

#include "installlayout.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace ProgramLayout
{
    enum class Kind
    {
        Helpers,
        Libraries,
        Data
    };

    inline bool isBuildTree(const std::string &programFolder)
    {
        std::error_code error;
        return std::filesystem::is_regular_file(std::filesystem::path(programFolder) / QUENROW_BUILD_TREE_MARKER,
                                                error);
    }

    // The folder of that kind for a program that lies in programFolder.
    inline std::string folder(const std::string &programFolder, Kind kind)
    {
        if (isBuildTree(programFolder))
            return programFolder;
        const char *fromProgram = kind == Kind::Helpers     ? QUENROW_HELPERS_FROM_PROGRAM
                                  : kind == Kind::Libraries ? QUENROW_LIBRARIES_FROM_PROGRAM
                                                            : QUENROW_DATA_FROM_PROGRAM;
        std::string path = (std::filesystem::path(programFolder) / fromProgram).lexically_normal().string();
        // "dir/." normalises to "dir/".
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }
}
