#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

void LogFailure(const char* action, const fs::path& path, const std::string& reason) {
    Debug::LogError(std::string("Could not ") + action + " " + path.string() + ": " + reason);
}

// An open descriptor that is closed on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closing can report a delayed write error, so the result counts.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// ".<name>.tmp-": what every temporary file of the target starts with.
std::string TemporaryPrefixFor(const fs::path& target) {
    // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "." + std::string&&.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// A name no other writer uses: hidden, next to the target, unique per process and call.
fs::path TemporaryNameFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / (TemporaryPrefixFor(target) + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
}

// The file a chain of links at the path leads to (the path itself when it is no link),
// so that replacing it keeps the links. A loop of links stops at the last one read.
fs::path LinkTarget(const fs::path& path) {
    constexpr int kMostLinks = 40;  // the kernel's own limit
    fs::path target = path;
    std::error_code error;
    for (int hop = 0; hop < kMostLinks && fs::is_symlink(target, error); ++hop) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// The writer process named in a temporary file's name is still running.
bool WriterIsAlive(std::string_view pidText) {
    pid_t pid = 0;
    for (const char c : pidText) {
        if (c < '0' || c > '9' || pid > 1'000'000'000) {
            return false;
        }
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// After a rename the new directory entry is durable only once the folder is synced;
// a failure here cannot undo the write, so it is not reported.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

}  // namespace

std::optional<std::string> Files::ReadFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        LogFailure("read", path, "not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // One bulk read: a character iterator is slow on large files in debug builds.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string contents = std::move(buffer).str();
    if (!in.is_open() || in.bad()) {
        LogFailure("read", path, Reason(errno));
        return std::nullopt;
    }
    return contents;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    LogFailure("delete", path, Reason(errno));
    return false;
}

bool Files::WriteFileAtomic(const fs::path& path, std::string_view contents) {
    if (const std::optional<std::string> failure = ReplaceFile(path, contents)) {
        LogFailure("write", path, *failure);
        return false;
    }
    return true;
}

std::optional<std::string> Files::ReplaceFile(const fs::path& path, std::string_view contents) {
    if (!path.has_filename()) {
        return "no file name";
    }
    const fs::path target = LinkTarget(path);
    fs::path temporary;
    int fd = -1;
    // Another process may hold the same name in the rare case of a reused pid.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryNameFor(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Reason(errno);
    }
    FileDescriptor file(fd);
    const bool written = WriteAll(file.get(), contents) && ::fsync(file.get()) == 0 &&
                         file.Close() && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        const std::string reason = Reason(errno);
        ::unlink(temporary.c_str());
        return reason;
    }
    SyncFolder(target.parent_path());
    return std::nullopt;
}

void Files::RemoveStaleTemporaries(const fs::path& target) {
    const fs::path real = LinkTarget(target);
    const std::string prefix = TemporaryPrefixFor(real);
    std::error_code error;
    const fs::path folder = real.parent_path().empty() ? fs::path(".") : real.parent_path();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // ".<name>.tmp-<pid>-<count>"
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        if (!WriterIsAlive(rest.substr(0, rest.find('-'))) &&
            ::unlink(entry->path().c_str()) == 0) {
            Debug::LogWarning("Removed " + entry->path().string() +
                              ", left by a save that was cut short");
        }
    }
}

}  // namespace engine
