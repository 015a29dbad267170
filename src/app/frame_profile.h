// FrameProfile: what `--profile FILE` records. One line a frame: the CPU time of the update and
// of the draw (the whole process's, so a software GL driver's own threads count, less what the
// background workers booked in `engine::WorkerCpu` spent meanwhile on other cores), and the
// triangles and draw calls the frame sent. At the end it prints p50 / p90 / p99 and the worst
// frame of each.
#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace app {

class FrameProfile {
public:
    // False (with the reason in `error`) when the file cannot be written.
    bool Open(const std::string& file, std::string& error);
    // CPU seconds used by the process so far, the background workers' left out.
    static double CpuSeconds();
    void Record(double updateSeconds, double drawSeconds, const engine::FrameStats& stats);
    void PrintSummary(std::ostream& out) const;

private:
    std::ofstream file;
    std::vector<double> update, draw, total, triangles, drawCalls;
};

}  // namespace app
