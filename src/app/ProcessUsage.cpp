/*
 * Reads the process's CPU time and its current and peak resident memory from Linux, converting
 * each to milliseconds or bytes.
 */
#include "ProcessUsage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace app {

double ProcessUsage::CpuMilliseconds() {
    timespec cpu{};
    // A failed read gives 0 rather than an empty result, unlike the memory figures.
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) != 0) {
        return 0.0;
    }
    // 2 s and 500,000,000 ns become 2500 ms.
    return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) * 1e-6;
}

std::optional<std::size_t> ProcessUsage::ResidentBytes() {
    // The second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first field is read only to reach the second.
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which must not reach the unsigned multiplication.
    if (pageSize <= 0) {
        return std::nullopt;
    }
    return residentPages * static_cast<std::size_t>(pageSize);
}

std::optional<std::size_t> ProcessUsage::PeakResidentBytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;  // Linux counts in KiB
}

}  // namespace app
