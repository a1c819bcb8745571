/*
 * Hands file contents from callers to one worker thread through a map guarded by a mutex, which is
 * released during the disk write so that callers can go on queueing. wake_ signals new work or
 * stopping; idle_ signals Flush that the map has emptied.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <utility>

#include "engine/io/Files.h"

namespace engine {

BackgroundFileWriter::BackgroundFileWriter() : worker_([this] { Work(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void BackgroundFileWriter::Write(const std::filesystem::path& path, std::string contents) {
    {
        const std::lock_guard lock(mutex_);
        pending_[path] = std::move(contents);
    }
    wake_.notify_one();
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

std::vector<std::string> BackgroundFileWriter::TakeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void BackgroundFileWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) {
            return;  // stopping, with nothing left to write
        }
        // Taking the entry out lets a Write to the same path during the disk write queue a new
        // entry instead of changing the bytes in use.
        auto write = pending_.extract(pending_.begin());
        // Set before unlocking, or Flush could see an empty map and return mid-write.
        writing_ = true;
        lock.unlock();
        std::optional<std::string> failure = Files::ReplaceFile(write.key(), write.mapped());
        lock.lock();
        writing_ = false;
        if (failure) {
            failures_.push_back(std::move(*failure));
        }
        if (pending_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace engine
