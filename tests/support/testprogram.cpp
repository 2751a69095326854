// main() of the test programs: `PROGRAM TEST [QtTest's arguments]` runs the
// test class of TEST's source; a program of one class runs it without TEST.

#include "testprogram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, quenrowtest::MainFunction> &mains()
{
    static std::map<std::string, quenrowtest::MainFunction> registered;
    return registered;
}

std::string baseName(const char *path)
{
    std::string name(path);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool quenrowtest::addMain(const char *source, MainFunction main)
{
    const std::string name = baseName(source);
    if (!mains().emplace(name, main).second) {
        // Two classes under one name: which one a CTest entry runs would be a guess.
        std::fprintf(stderr, "two test classes from sources named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

int main(int argc, char *argv[])
{
    const auto &registered = mains();
    if (argc > 1) {
        const auto found = registered.find(argv[1]);
        if (found != registered.end()) {
            // The test runs as if it were its own program: its name is argv[0]'s
            // (QtTest's output and the application's name follow it).
            std::string program(argv[0]);
            const auto slash = program.find_last_of('/');
            program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1))
                      + found->first;
            std::vector<char *> arguments{program.data()};
            arguments.insert(arguments.end(), argv + 2, argv + argc);
            arguments.push_back(nullptr);
            return found->second(argc - 1, arguments.data());
        }
    }
    if (registered.size() == 1)
        return registered.begin()->second(argc, argv);
    std::fprintf(stderr, "usage: %s TEST [QtTest's arguments]\ntests:", argv[0]);
    for (const auto &entry : registered)
        std::fprintf(stderr, " %s", entry.first.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}
