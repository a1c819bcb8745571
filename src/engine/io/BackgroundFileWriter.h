#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Replaces whole files on a worker thread, so that a flush to a busy disk never holds
// up a frame. Each write is Files::ReplaceFile (temporary file, fsync, rename). A file
// asked for again before its write began is written once, with the latest bytes.
// Destroying the writer finishes every write asked for, so the last one is never lost.
class BackgroundFileWriter {
public:
    BackgroundFileWriter();
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(const std::filesystem::path& path, std::string contents);
    // Returns once every write asked for so far is done.
    void Flush();
    // Why writes failed since the last call ("Read-only file system"), oldest first.
    std::vector<std::string> TakeFailures();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::filesystem::path, std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::thread worker_;  // last: it starts once the rest exists
};

}  // namespace engine
