/*
 * Writes one tab-separated row for each recorded frame and keeps the same figures in memory for a
 * percentile summary. Open comes first, as it writes the header that the rows follow; Record then
 * adds to the file and to the parallel vectors, which PrintSummary reads at the end. Times arrive
 * in seconds and are kept in milliseconds.
 */
#include "app/frame_profile.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

#include "engine/worker_cpu.h"

namespace app {
namespace {

// The value at `fraction` of the sorted samples (nearest rank).
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    // `values` is a copy, so sorting it leaves the caller's samples in frame order.
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cast rounds to the nearest index: for 10 samples, p90 gives 0.9 * 9 +
    // 0.5 = 8.6, so index 8.
    const auto rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

}  // namespace

bool FrameProfile::Open(const std::string& path, std::string& error) {
    file.open(path, std::ios::trunc);
    if (!file) {
        error = "cannot write the profile " + path;
        return false;
    }
    file << "frame\tupdate_ms\tdraw_ms\ttriangles\tdraw_calls\n";
    return true;
}

// A running total: the cost of a span is the difference between two readings.
double FrameProfile::CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    const double process = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    return process - engine::WorkerCpu::Seconds();
}

void FrameProfile::Record(double updateSeconds, double drawSeconds,
                          const engine::FrameStats& stats) {
    update.push_back(updateSeconds * 1000);
    draw.push_back(drawSeconds * 1000);
    total.push_back((updateSeconds + drawSeconds) * 1000);
    triangles.push_back(stats.triangles);
    drawCalls.push_back(stats.drawCalls);
    char line[128];
    // update.size() is read after the push above, so the first row is frame 1.
    std::snprintf(line, sizeof line, "%zu\t%.3f\t%.3f\t%d\t%d\n", update.size(), update.back(),
                  draw.back(), stats.triangles, stats.drawCalls);
    file << line;
}

void FrameProfile::PrintSummary(std::ostream& out) const {
    const struct {
        const char* name;
        const std::vector<double>& values;
    } rows[] = {{"frame CPU ms", total},
                {"update CPU ms", update},
                {"draw CPU ms", draw},
                {"triangles", triangles},
                {"draw calls", drawCalls}};
    out << "profile: " << total.size() << " frames\n";
    for (const auto& row : rows) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "  %-14s p50 %10.3f  p90 %10.3f  p99 %10.3f  worst %10.3f\n", row.name,
                      Percentile(row.values, 0.5), Percentile(row.values, 0.9),
                      Percentile(row.values, 0.99), Percentile(row.values, 1.0));
        out << line;
    }
}

}  // namespace app
