// The most memory a benchmark's process held, as Linux keeps count of it.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

inline constexpr double kMebibyte = 1 << 20;

// Starts the count anew.
inline void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A line of the process's status, in bytes.
inline double StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

// In bytes.
inline double PeakMemory() {
    return StatusBytes("VmHWM:");
}

// What the process holds now, in bytes.
inline double CurrentMemory() {
    return StatusBytes("VmRSS:");
}
