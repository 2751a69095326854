#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>

// A log file of this user's, each entry one write in append mode, so that
// entries of two processes on one file never tear.
class OwnFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    // What open found at the path it was given.
    enum class Found
    {
        Own,     // this user's regular file (or none, made now): opened
        Refused, // a link, another user's file or not a regular file: left as it is
        Failed   // could not be opened (no such folder, no right to write)
    };

    // Opens path for appending, never through a link, and only a regular
    // file of this user's, as the open descriptor shows it; that file is
    // set to 0600, a new one made so. Whatever else stands at path is
    // neither written nor changed: a fresh file is made beside it
    // ("app-XXXXXX.txt" for "app.txt", created anew), its name in *used.
    // Null when no file could be opened.
    static std::shared_ptr<OwnFileSink> open(const std::string &path, Found *found, std::string *used);

    explicit OwnFileSink(int fd);
    ~OwnFileSink() override;

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    int m_fd;
};
