/*
 * Reads the process's own time and memory from the system, picks quantiles from samples and prints
 * the table of figures. A missed target is only marked in its row, not treated as a failure.
 */
#include "bench/Measuring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // The kernel counts in units of 1024 bytes: 200000 kB come out as 204.8 MB.
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("the system does not tell " + field);
}

} // namespace

double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The median of 7 samples is at ceil(3.5) - 1 = 3, the fourth smallest. Without samples, at()
    // throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

void printHeading() {
    std::printf("%-66s %9s %9s\n", "Figure", "Measured", "Target");
}

void printFigure(const std::string& name, double measured, double target, const char* unit) {
    std::printf("%-66s %6.1f %-2s %6.0f %-2s%s\n", name.c_str(), measured, unit, target, unit,
                measured > target ? "  MISSED" : "");
}

} // namespace bench
