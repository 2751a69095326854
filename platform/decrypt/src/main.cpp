// volsark-decrypt: decrypts an encrypted backup folder from the command line.

#include "backupdecrypter.h"
#include "spdlogcore.h"
#include "stopflag.h"
#include "toolusage.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
    const char kUsage[] = "usage: volsark-decrypt --backup DIR --out DIR (--password P | --password-stdin)\n";

    struct Options
    {
        std::string backup, out, password;
        bool havePassword = false, passwordFromStdin = false;
    };

    ToolUsage::Parsed parse(int argc, char **argv, Options &options)
    {
        bool haveBackup = false, haveOut = false;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&](std::string &target, bool &seen) {
                if (seen || i + 1 >= argc)
                    return false;
                target = argv[++i];
                seen = true;
                return true;
            };
            if (ToolUsage::isHelp(argv[i])) {
                return ToolUsage::Parsed::Help;
            } else if (arg == "--backup") {
                if (!value(options.backup, haveBackup))
                    return ToolUsage::Parsed::Bad;
            } else if (arg == "--out") {
                if (!value(options.out, haveOut))
                    return ToolUsage::Parsed::Bad;
            } else if (arg == "--password") {
                if (options.passwordFromStdin || !value(options.password, options.havePassword))
                    return ToolUsage::Parsed::Bad;
            } else if (arg == "--password-stdin") {
                if (options.havePassword || options.passwordFromStdin)
                    return ToolUsage::Parsed::Bad;
                options.passwordFromStdin = true;
            } else {
                return ToolUsage::Parsed::Bad;
            }
        }
        if (!haveBackup || !haveOut || options.backup.empty() || options.out.empty()
            || (!options.havePassword && !options.passwordFromStdin))
            return ToolUsage::Parsed::Bad;
        return ToolUsage::Parsed::Run;
    }

    // For tests that signal the program at a chosen point: with
    // QUENROW_TEST_PAUSE_AT=N it stops itself (SIGSTOP) once N steps of the
    // decryption are done, 0 before it begins, until a SIGCONT; with
    // "plists", once every file is decrypted, before the plists' copy.
    const char *pauseText()
    {
        const char *text = std::getenv("QUENROW_TEST_PAUSE_AT");
        // "start" is the start's own (QUENROW_CATCH_FROM_START).
        return text && *text && std::string(text) != "start" ? text : nullptr;
    }

    // From the start, before the libraries' own: a signal then stops the
    // run as it does later.
    void catchFromStart()
    {
        StopFlag::catchSignals();
    }
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    Options options;
    if (const ToolUsage::Parsed parsed = parse(argc, argv, options); parsed != ToolUsage::Parsed::Run)
        return ToolUsage::print(kUsage, parsed == ToolUsage::Parsed::Help);
    if (options.passwordFromStdin) {
        // Nothing is made yet, and a read cannot poll a flag.
        StopFlag::exitOnSignal("volsark-decrypt: stopped\n");
        std::getline(std::cin, options.password);
        if (!options.password.empty() && options.password.back() == '\r')
            options.password.pop_back();
    }
    if (options.password.empty()) {
        std::fputs("volsark-decrypt: no password was given\n", stderr);
        return 2;
    }
    // From here a signal stops the decryption, which takes back what it made.
    StopFlag::catchSignals();

    // Its own line tells a failure; the log goes to QUENROW_LOG_DIR or
    // nowhere, never beside that line on stderr.
    SpdLogForCommandLineTool();
    SpdLogEnableConsoleOutput(false);
    InitSpdLogA("Volsark.log", nullptr);
    volsark::BackupDecrypter decrypter(options.backup, options.out, options.password);
    decrypter.setStopFlag(&StopFlag::flag());
    if (const char *pause = pauseText(); pause && std::string(pause) == "plists") {
        decrypter.setBeforePlists([] { std::raise(SIGSTOP); });
    } else if (pause) {
        const int steps = std::atoi(pause);
        if (steps == 0)
            std::raise(SIGSTOP);
        decrypter.setProgress([steps, paused = false](int done, int) mutable {
            if (!paused && done >= steps) {
                paused = true;
                std::raise(SIGSTOP);
            }
        });
    }
    const volsark::DecryptResult result = decrypter.run();
    if (!result.ok()) {
        std::fprintf(stderr, "volsark-decrypt: %s\n", result.message().c_str());
        // A copy the output could not take is told apart from a backup that
        // could not be decrypted: another folder may take it.
        return result.outputFailed() ? 3 : 1;
    }
    std::printf("%d files decrypted, %d skipped\n", result.decrypted, result.skipped);
    return 0;
}
