#pragma once

#include <cstddef>
#include <optional>

namespace app {

// What the whole process uses, as the kernel counts it: the CPU time of all its
// threads (a software renderer's rasteriser threads among them) and its resident
// memory.
class ProcessUsage {
public:
    // CPU time of every thread of the process since it started.
    static double CpuMilliseconds();
    // Resident memory now and at its peak; nothing where the system does not tell.
    static std::optional<std::size_t> ResidentBytes();
    static std::optional<std::size_t> PeakResidentBytes();
};

}  // namespace app
