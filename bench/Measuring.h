#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// The sample that this share of them does not exceed: 0.5 gives the median, and 1 the worst.
double quantile(std::vector<double> samples, double share);

/// Of this process, with all its threads.
double processorMilliseconds();
double residentMegabytes();
double peakMegabytes();

void printHeading();
/// A row of the table. The target is the most that the figure may be.
void printFigure(const std::string& name, double measured, double target, const char* unit);

} // namespace bench
