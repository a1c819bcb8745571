#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// For its lifetime, PATH holds only a folder whose "xdg-open" records its arguments
// instead of opening anything (or, when not installed, no opener at all).
class FakeLinkOpener {
public:
    explicit FakeLinkOpener(const std::filesystem::path& folder, bool installed = true);
    ~FakeLinkOpener();
    FakeLinkOpener(const FakeLinkOpener&) = delete;
    FakeLinkOpener& operator=(const FakeLinkOpener&) = delete;

    // The count and the arguments of the opener's run, waiting for it, since it runs on
    // its own; empty when it never ran.
    std::vector<std::string> RecordedArguments() const;

private:
    std::filesystem::path bin_;
    std::filesystem::path argvFile_;
    std::optional<std::string> savedPath_;
};

}  // namespace testing_support
