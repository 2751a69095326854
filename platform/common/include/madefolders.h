#pragma once

// The folders a run makes for its output: the output folder and those of
// its parents that were missing before it began. On a failure or a stop
// they are taken back, deepest first and each only while it is empty, so
// that neither what others put beside the output nor a folder that stood
// before is ever removed.

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

class MadeFolders
{
public:
    // Notes which of path and its parents do not exist now.
    explicit MadeFolders(const std::string &path)
    {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::absolute(path, error).lexically_normal();
        if (error)
            return;
        if (!folder.has_filename() && folder.has_parent_path())
            folder = folder.parent_path();
        while (!folder.empty() && folder != folder.root_path()) {
            std::error_code missing;
            if (std::filesystem::symlink_status(folder, missing).type() != std::filesystem::file_type::not_found)
                break;
            m_missing.push_back(folder.string());
            folder = folder.parent_path();
        }
    }

    // Whether path itself was missing.
    bool madePath() const { return !m_missing.empty(); }

    // Removes the noted folders that are empty now, deepest first; the first
    // one that is not (or is no longer a folder) ends it.
    void removeEmpty() const
    {
        for (const std::string &folder : m_missing) {
            if (::rmdir(folder.c_str()) != 0 && errno != ENOENT)
                return;
        }
    }

private:
    std::vector<std::string> m_missing; // deepest first
};
