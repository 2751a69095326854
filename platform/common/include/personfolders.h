#pragma once

// The person's own folders, decided here for every deliverable: the program
// (through SettingsEntry), the engine, the device library and the logging
// library all keep their files below these, never beside the binaries. The
// rule is Qt's for the program's names (QStandardPaths' AppDataLocation and
// CacheLocation), so that the program's data lies in one tree.

#include <cstdlib>
#include <string>

namespace PersonFolders
{
    // The names the program is known by: they name its settings file too.
    inline constexpr const char *Organization = "Brandle";
    inline constexpr const char *Application = "Quenrow(iOS)";

    namespace detail
    {
        // The XDG variable when set, else belowHome in the home folder.
        inline std::string base(const char *variable, const char *belowHome)
        {
            const char *chosen = std::getenv(variable);
            if (chosen && *chosen)
                return chosen;
            const char *home = std::getenv("HOME");
            return std::string(home && *home ? home : "") + belowHome;
        }

        inline std::string below(const std::string &base)
        {
            return base + '/' + Organization + '/' + Application;
        }
    }

    // ~/.local/share/Brandle/Quenrow(iOS) ($XDG_DATA_HOME): what the program
    // keeps (logs, the device scan's thumb.ini, its resources).
    inline std::string data()
    {
        return detail::below(detail::base("XDG_DATA_HOME", "/.local/share"));
    }

    // ~/.cache/Brandle/Quenrow(iOS) ($XDG_CACHE_HOME): what can be made again.
    inline std::string cache()
    {
        return detail::below(detail::base("XDG_CACHE_HOME", "/.cache"));
    }
}
