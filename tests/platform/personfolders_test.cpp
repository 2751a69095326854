#include "personfolders.h"
#include "programlayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace
{
    // Sets an environment variable for one scope; unset with nullptr.
    class EnvValue
    {
    public:
        EnvValue(const char *name, const char *value)
            : m_name(name)
        {
            const char *old = std::getenv(name);
            m_had = old != nullptr;
            if (m_had)
                m_old = old;
            value ? setenv(name, value, 1) : unsetenv(name);
        }
        ~EnvValue() { m_had ? setenv(m_name, m_old.c_str(), 1) : unsetenv(m_name); }

    private:
        const char *m_name;
        bool m_had = false;
        std::string m_old;
    };
}

// The program's names below the XDG folders, as Qt puts its data and cache.
TEST(PersonFolders, DataAndCacheLieBelowTheXdgFolders)
{
    const EnvValue data("XDG_DATA_HOME", "/home/x/data");
    const EnvValue cache("XDG_CACHE_HOME", "/home/x/cache");
    EXPECT_EQ(PersonFolders::data(), "/home/x/data/Brandle/Quenrow(iOS)");
    EXPECT_EQ(PersonFolders::cache(), "/home/x/cache/Brandle/Quenrow(iOS)");
}

TEST(PersonFolders, WithoutXdgFoldersTheHomesAreTaken)
{
    const EnvValue home("HOME", "/home/someone");
    const EnvValue data("XDG_DATA_HOME", nullptr);
    const EnvValue cache("XDG_CACHE_HOME", "");
    EXPECT_EQ(PersonFolders::data(), "/home/someone/.local/share/Brandle/Quenrow(iOS)");
    EXPECT_EQ(PersonFolders::cache(), "/home/someone/.cache/Brandle/Quenrow(iOS)");
}

// In the build tree (its marker beside the program) everything lies beside
// the program; anywhere else only the layout's folders count, present or not.
TEST(ProgramLayout, TheBuildTreeKeepsAllBesideTheProgramAnInstallNothing)
{
    const fs::path prefix = fs::path(std::getenv("QUENROW_TEST_HOME")) / "layout";
    fs::remove_all(prefix);
    const fs::path bin = prefix / "bin";
    fs::create_directories(bin);
    const std::string program = bin.string();
    using ProgramLayout::Kind;

    // Installed, with no layout folder at all: still never bin/.
    const std::pair<Kind, const char *> layout[] = {{Kind::Helpers, QUENROW_HELPERS_FROM_PROGRAM},
                                                    {Kind::Libraries, QUENROW_LIBRARIES_FROM_PROGRAM},
                                                    {Kind::Data, QUENROW_DATA_FROM_PROGRAM}};
    for (const auto &[kind, fromProgram] : layout) {
        const std::string folder = ProgramLayout::folder(program, kind);
        EXPECT_NE(folder, program) << fromProgram;
        EXPECT_EQ(fs::path(folder), (bin / fromProgram).lexically_normal());
        EXPECT_FALSE(fs::exists(folder));
    }

    std::ofstream(bin / QUENROW_BUILD_TREE_MARKER) << "build tree\n";
    for (const Kind kind : {Kind::Helpers, Kind::Libraries, Kind::Data})
        EXPECT_EQ(ProgramLayout::folder(program, kind), program);
    fs::remove_all(prefix);
}
