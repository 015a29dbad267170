// Peak resident memory of this process, for the measuring programs of bench/.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// The peak resident memory in KiB (since the last ResetPeakRss), or -1 when unknown.
inline long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Starts the peak afresh.
inline void ResetPeakRss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
