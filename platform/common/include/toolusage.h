#pragma once

// How every command-line tool answers for its arguments: --help (or -h) in
// an option's place prints the usage on standard output and ends with 0;
// arguments it cannot run with print the usage on standard error and end
// with 2, as command-line tools do.

#include <cstdio>
#include <cstring>

namespace ToolUsage
{
    // What a tool's parse of its arguments found.
    enum class Parsed
    {
        Run,
        Help,
        Bad
    };

    inline bool isHelp(const char *argument)
    {
        return argument && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0);
    }

    // The usage text (ending in a line break): 0 where help was asked, else 2.
    inline int print(const char *usage, bool helpAsked)
    {
        std::fputs(usage, helpAsked ? stdout : stderr);
        std::fflush(helpAsked ? stdout : stderr);
        return helpAsked ? 0 : 2;
    }
}
