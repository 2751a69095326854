// idevicebackup2 -u UDID changepw OLD NEW
// idevicebackup2 -u UDID changepw --stdin
//
// ("", NEW) turns backup encryption on with NEW, (OLD, "") turns it off, any
// other pair changes the password (equal ones only verify it).
//
// With the passwords as arguments, runs the real tool
// ($QUENROW_IDEVICEBACKUP2, else /usr/bin/idevicebackup2) with its output
// passed through and stdin from /dev/null, so that it never waits for a
// password typed on a terminal.
//
// With --stdin, reads OLD and NEW as two lines from standard input and asks
// the device itself over its backup service, so that no password shows in
// any process's arguments.
//
// Exit codes, as the library expects them: 100 success, 1 the tool's own
// code 100 or the device's refusal (a device error), 2 bad usage, 127 the
// tool could not be started, else the tool's code. --help (or -h) in place
// of -u, the UDID or changepw prints the usage and ends with 0.

#include "toolusage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libimobiledevice/libimobiledevice.h>
#include <libimobiledevice/lockdown.h>
#include <libimobiledevice/mobilebackup2.h>
#include <plist/plist.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{
    constexpr int kSuccess = 100;
    constexpr int kDeviceError = 1;
    constexpr int kUsage = 2;
    constexpr int kCannotStart = 127;
    // Two lines of passwords; anything longer is no such input.
    constexpr size_t kMaxInput = 64 * 1024;
    // Receive time-outs in a row before the device counts as gone: it may
    // wait for its owner's passcode before it answers.
    constexpr int kMaxSilences = 60;

    int usage(bool helpAsked = false)
    {
        return ToolUsage::print("usage: idevicebackup2 -u UDID changepw OLD NEW\n"
                                "       idevicebackup2 -u UDID changepw --stdin   (OLD and NEW as two lines)\n"
                                "  an empty OLD sets NEW, an empty NEW removes OLD, equal ones verify it\n",
                                helpAsked);
    }

    // OLD and NEW, each ended by a line feed (the last one may lack it).
    bool readPasswords(std::string &oldPassword, std::string &newPassword)
    {
        std::string input;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                break;
            input.append(buffer, size_t(n));
            if (input.size() > kMaxInput)
                return false;
        }
        const size_t first = input.find('\n');
        if (first == std::string::npos)
            return false;
        oldPassword = input.substr(0, first);
        std::string rest = input.substr(first + 1);
        const size_t second = rest.find('\n');
        if (second != std::string::npos) {
            if (second + 1 != rest.size())
                return false;
            rest.resize(second);
        }
        newPassword = rest;
        return true;
    }

    std::string stringItem(plist_t dict, const char *key)
    {
        plist_t node = dict ? plist_dict_get_item(dict, key) : nullptr;
        if (!node || plist_get_node_type(node) != PLIST_STRING)
            return {};
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return text ? std::string(text, strnlen(text, size_t(length))) : std::string();
    }

    // The device's backup service, and what it answers to one request.
    class BackupService
    {
    public:
        ~BackupService()
        {
            if (m_backup)
                mobilebackup2_client_free(m_backup);
            if (m_lockdown)
                lockdownd_client_free(m_lockdown);
            if (m_device)
                idevice_free(m_device);
        }

        const char *open(const std::string &udid)
        {
            if (idevice_new_with_options(&m_device, udid.c_str(),
                                         idevice_options(IDEVICE_LOOKUP_USBMUX | IDEVICE_LOOKUP_NETWORK))
                != IDEVICE_E_SUCCESS)
                return "device not found";
            if (lockdownd_client_new_with_handshake(m_device, &m_lockdown, "idevicebackup2") != LOCKDOWN_E_SUCCESS)
                return "device not trusted";
            lockdownd_service_descriptor_t service = nullptr;
            if (lockdownd_start_service_with_escrow_bag(m_lockdown, MOBILEBACKUP2_SERVICE_NAME, &service)
                    != LOCKDOWN_E_SUCCESS
                || !service)
                return "backup service not started";
            const mobilebackup2_error_t made = mobilebackup2_client_new(m_device, service, &m_backup);
            lockdownd_service_descriptor_free(service);
            double versions[] = {2.0, 2.1};
            double remote = 0;
            if (made != MOBILEBACKUP2_E_SUCCESS
                || mobilebackup2_version_exchange(m_backup, versions, 2, &remote) != MOBILEBACKUP2_E_SUCCESS)
                return "backup service not started";
            return nullptr;
        }

        // The request's error code (0 done), with the device's description;
        // -1 when the device gave no answer.
        int request(const std::string &udid, const char *name, plist_t options, std::string &description)
        {
            if (mobilebackup2_send_request(m_backup, name, udid.c_str(), udid.c_str(), options)
                != MOBILEBACKUP2_E_SUCCESS) {
                description = "device lost";
                return -1;
            }
            int silences = 0;
            for (;;) {
                plist_t message = nullptr;
                char *kind = nullptr;
                const mobilebackup2_error_t got = mobilebackup2_receive_message(m_backup, &message, &kind);
                const std::string messageName = kind ? kind : "";
                std::free(kind);
                if (got == MOBILEBACKUP2_E_RECEIVE_TIMEOUT && ++silences < kMaxSilences) {
                    plist_free(message);
                    continue;
                }
                if (got != MOBILEBACKUP2_E_SUCCESS || messageName == "DLMessageDisconnect") {
                    plist_free(message);
                    description = "device lost";
                    return -1;
                }
                if (messageName != "DLMessageProcessMessage") {
                    plist_free(message);
                    continue;
                }
                plist_t body = plist_array_get_item(message, 1);
                plist_t code = body && plist_get_node_type(body) == PLIST_DICT
                                   ? plist_dict_get_item(body, "ErrorCode")
                                   : nullptr;
                uint64_t value = 1;
                if (code && plist_get_node_type(code) == PLIST_UINT)
                    plist_get_uint_val(code, &value);
                description = stringItem(body, "ErrorDescription");
                plist_free(message);
                return int(value > 0x7fffffff ? 0x7fffffff : value);
            }
        }

    private:
        idevice_t m_device = nullptr;
        lockdownd_client_t m_lockdown = nullptr;
        mobilebackup2_client_t m_backup = nullptr;
    };

    int changeOnDevice(const std::string &udid, const std::string &oldPassword, const std::string &newPassword)
    {
        BackupService service;
        if (const char *failure = service.open(udid)) {
            std::fprintf(stderr, "idevicebackup2: %s\n", failure);
            return kDeviceError;
        }
        plist_t options = plist_new_dict();
        plist_dict_set_item(options, "TargetIdentifier", plist_new_string(udid.c_str()));
        if (!oldPassword.empty())
            plist_dict_set_item(options, "OldPassword", plist_new_string(oldPassword.c_str()));
        if (!newPassword.empty())
            plist_dict_set_item(options, "NewPassword", plist_new_string(newPassword.c_str()));
        std::string description;
        const int code = service.request(udid, "ChangePassword", options, description);
        plist_free(options);
        if (code == 0)
            return kSuccess;
        std::fprintf(stderr, "idevicebackup2: the device refused (%d): %s\n", code, description.c_str());
        return kDeviceError;
    }

    std::vector<std::string> toolCommand(const std::string &udid, const std::string &oldPassword,
                                         const std::string &newPassword)
    {
        if (oldPassword.empty())
            return {"-u", udid, "encryption", "on", newPassword};
        if (newPassword.empty())
            return {"-u", udid, "encryption", "off", oldPassword};
        return {"-u", udid, "changepw", oldPassword, newPassword};
    }

    int run(const std::string &tool, const std::vector<std::string> &arguments)
    {
        std::vector<char *> argv {const_cast<char *>(tool.c_str())};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            std::fprintf(stderr, "idevicebackup2: cannot start %s: %s\n", tool.c_str(), std::strerror(spawned));
            return kCannotStart;
        }
        int status = 0;
        pid_t done = 0;
        do {
            done = waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        if (done != pid)
            return kCannotStart;
        if (WIFSIGNALED(status))
            return 128 + WTERMSIG(status);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        if (code == 0)
            return kSuccess;
        // The tool's 100 must not read as success.
        return code == kSuccess ? 1 : code;
    }
}

int main(int argc, char *argv[])
{
    // Never among the passwords: "-h" is a password like any other.
    for (int i = 1; i < argc && i <= 3; ++i) {
        if (ToolUsage::isHelp(argv[i]))
            return usage(true);
    }
    const bool fromInput = argc == 5 && std::strcmp(argv[4], "--stdin") == 0;
    if ((argc != 6 && !fromInput) || std::strcmp(argv[1], "-u") != 0 || std::strcmp(argv[3], "changepw") != 0)
        return usage();
    const std::string udid = argv[2];
    std::string oldPassword;
    std::string newPassword;
    if (fromInput) {
        if (!readPasswords(oldPassword, newPassword)) {
            std::fprintf(stderr, "idevicebackup2: standard input holds no two lines of passwords\n");
            return kUsage;
        }
    } else {
        oldPassword = argv[4];
        newPassword = argv[5];
    }
    if (udid.empty())
        return usage();
    if (oldPassword.empty() && newPassword.empty()) {
        std::fprintf(stderr, "idevicebackup2: neither an old nor a new password given\n");
        return kUsage;
    }
    if (fromInput)
        return changeOnDevice(udid, oldPassword, newPassword);
    const char *configured = std::getenv("QUENROW_IDEVICEBACKUP2");
    const std::string tool = configured && *configured ? configured : "/usr/bin/idevicebackup2";
    std::fflush(stdout);
    return run(tool, toolCommand(udid, oldPassword, newPassword));
}
