// The difficulty plot; see difficulty_plot.h.
#include "difficulty_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Builds the whole SVG in one string: a legend, then three stacked panels that differ in the
// measure they read and the kind of axis. Each panel scans every chapter for its range and fixes
// its axis before it draws grid lines, level numbers and the curves. The panels share xOf, while
// yOf is made anew from each panel's own axis. SVG y grows downward, so larger values get a
// smaller y.
constexpr double kWidth = 760, kPanelHeight = 200, kLeft = 64, kRight = 16, kTop = 36, kGap = 44;
constexpr size_t kBlock = 10;
constexpr const char* kColours[] = {"#2a6fdb", "#e07b00", "#2e9d4a", "#b03a9a"};

// Both functions must return the same unit, because levels and medians go through the same yOf;
// the percent panel therefore multiplies by 100 in both.
struct Panel {
    const char* title;
    std::function<double(const LevelDifficulty&)> value;
    std::function<double(const BlockDifficulty&)> median;
    bool logScale;
};

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Round numbers for a linear axis up to `top`.
double NiceTop(double top) {
    // The logarithm below needs a positive value, so a panel with no data or only zeros gets an
    // axis up to 1.
    if (top <= 0) {
        return 1;
    }
    // The step is the power of ten at or below the top. For 340 it is 100, and the first multiple
    // that reaches 340 is 5 * 100, so the axis ends at 500.
    const double step = std::pow(10.0, std::floor(std::log10(top)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * step >= top) {
            return m * step;
        }
    }
    // Only rounding in log10 or pow could lead here, since ten steps otherwise reach the top.
    return 10 * step;
}

}  // namespace

std::string DifficultyPlot::Svg(const std::vector<std::vector<LevelDifficulty>>& chapters) {
    const Panel panels[] = {
        {"Search effort (log scale)",
         [](const LevelDifficulty& d) { return static_cast<double>(d.effort); },
         [](const BlockDifficulty& b) { return b.effort; }, true},
        {"Legal placements of the groups on their own",
         [](const LevelDifficulty& d) { return static_cast<double>(d.placements); },
         [](const BlockDifficulty& b) { return b.placements; }, false},
        {"First moves that lead nowhere (%)",
         [](const LevelDifficulty& d) { return 100.0 * d.deadShare; },
         [](const BlockDifficulty& b) { return 100.0 * b.deadShare; }, false},
    };
    // Starting at 1 keeps the x axis valid, with its first label, when there are no chapters or
    // all are empty.
    size_t levels = 1;
    for (const auto& rows : chapters) {
        levels = std::max(levels, rows.size());
    }
    const double height = kTop + 3 * (kPanelHeight + kGap) + 10;
    const double plotWidth = kWidth - kLeft - kRight;
    // Levels count from 1: the first lands on x = 64 and the last of the longest chapter on 744.
    // The max avoids a division by zero when there is only one level.
    const auto xOf = [&](double level) {
        return kLeft +
               (level - 1) / std::max<double>(1, static_cast<double>(levels) - 1) * plotWidth;
    };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) +
                      "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(kWidth) + " " +
                      Num(height) +
                      "\" font-family=\"sans-serif\" font-size=\"11\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // Legend.
    for (size_t c = 0; c < chapters.size(); ++c) {
        const double x = kLeft + static_cast<double>(c) * 340;
        // The colour index wraps, so a fifth chapter takes the first colour again; the curves
        // below use the same index and match the legend.
        svg += "<line x1=\"" + Num(x) + "\" y1=\"14\" x2=\"" + Num(x + 24) +
               "\" y2=\"14\" stroke=\"" + kColours[c % 4] + "\" stroke-width=\"3\"/>\n";
        svg += "<text x=\"" + Num(x + 30) + "\" y=\"18\">chapter " + std::to_string(c + 1) +
               " (thin: levels, bold: medians of ten)</text>\n";
    }
    for (size_t p = 0; p < 3; ++p) {
        const Panel& panel = panels[p];
        // The 16 units above the frame hold the title. The first frame runs from y = 52 to 236 and
        // the second from 296 to 480.
        const double top = kTop + static_cast<double>(p) * (kPanelHeight + kGap) + 16;
        const double bottom = top + kPanelHeight - 16;
        double hi = 0;
        // -1 marks that no value has been seen yet, which works because the measures are not
        // negative.
        double lo = -1;
        for (const auto& rows : chapters) {
            for (const LevelDifficulty& d : rows) {
                hi = std::max(hi, panel.value(d));
                lo = lo < 0 ? panel.value(d) : std::min(lo, panel.value(d));
            }
        }
        // The log axis ends on a full power of ten, so a highest value of 3400 gives 10000. It is
        // at least 10, which keeps the divisor in yOf from being zero.
        const double axisTop = panel.logScale
                                   ? std::pow(10.0, std::ceil(std::log10(std::max(hi, 10.0))))
                                   : NiceTop(hi);
        // A linear axis starts above zero when every value sits high, so that the curve shows.
        const double axisBottom =
            !panel.logScale && lo > 0.6 * axisTop ? std::floor(lo / 10.0) * 10.0 : 0.0;
        // Log values below 1 sit on the bottom line, as zero has no logarithm. With an axis up to
        // 10000 a value of 100 has share 0.5, which is y = 144 in the first panel. The small floor
        // in the linear case keeps the divisor positive.
        const auto yOf = [&](double v) {
            const double share = panel.logScale
                                     ? std::log10(std::max(v, 1.0)) / std::log10(axisTop)
                                     : (v - axisBottom) / std::max(axisTop - axisBottom, 1e-9);
            return bottom - share * (bottom - top);
        };
        svg += "<text x=\"" + Num(kLeft) + "\" y=\"" + Num(top - 6) + "\" font-weight=\"bold\">" +
               panel.title + "</text>\n";
        svg += "<rect x=\"" + Num(kLeft) + "\" y=\"" + Num(top) + "\" width=\"" + Num(plotWidth) +
               "\" height=\"" + Num(bottom - top) + "\" fill=\"none\" stroke=\"#999999\"/>\n";
        // Horizontal grid lines with labels.
        std::vector<double> ticks;
        if (panel.logScale) {
            // The slack keeps the top grid line even if pow gave a result slightly under the exact
            // power of ten.
            for (double v = 1; v <= axisTop * 1.001; v *= 10) {
                ticks.push_back(v);
            }
        } else {
            for (int i = 0; i <= 4; ++i) {
                ticks.push_back(axisBottom + (axisTop - axisBottom) * i / 4);
            }
        }
        for (double v : ticks) {
            const double y = yOf(v);
            // Whole values and those from 1000 up are labelled without decimals, so 12.5 keeps its
            // decimal while 1250.5 shows as 1250.
            svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(y) + "\" x2=\"" +
                   Num(kLeft + plotWidth) + "\" y2=\"" + Num(y) +
                   "\" stroke=\"#e4e4e4\"/>\n<text x=\"" + Num(kLeft - 6) + "\" y=\"" + Num(y + 4) +
                   "\" text-anchor=\"end\">" +
                   (v >= 1000 || v == std::floor(v) ? std::to_string(static_cast<long long>(v))
                                                    : Num(v)) +
                   "</text>\n";
        }
        // Level numbers along the bottom, every block.
        for (size_t l = 1; l <= levels; l += kBlock) {
            svg += "<text x=\"" + Num(xOf(static_cast<double>(l))) + "\" y=\"" + Num(bottom + 14) +
                   "\" text-anchor=\"middle\">" + std::to_string(l) + "</text>\n";
        }
        for (size_t c = 0; c < chapters.size(); ++c) {
            const auto& rows = chapters[c];
            // Skipped chapters still use up their index, so the colours of the others stay in step
            // with the legend.
            if (rows.empty()) {
                continue;
            }
            std::string points;
            for (size_t i = 0; i < rows.size(); ++i) {
                // Appended piece by piece: g++ -O3 warns (-Wrestrict) on "" + string&&.
                if (i) {
                    points += ' ';
                }
                // The position in the list sets x, not the level field, so the list must be in
                // order and a missing level shifts the later ones left.
                points += Num(xOf(static_cast<double>(i + 1)));
                points += ',';
                points += Num(yOf(panel.value(rows[i])));
            }
            svg += "<polyline fill=\"none\" stroke=\"" + std::string(kColours[c % 4]) +
                   "\" stroke-opacity=\"0.45\" stroke-width=\"1\" points=\"" + points + "\"/>\n";
            std::string steps;
            const std::vector<BlockDifficulty> blocks = Difficulty::Blocks(rows, kBlock);
            for (size_t b = 0; b < blocks.size(); ++b) {
                const double y = yOf(panel.median(blocks[b]));
                const double x0 = xOf(static_cast<double>(b * kBlock + 1));
                // The last block may be short: with 23 levels the third step runs from 21 to 23,
                // not to 30.
                const double x1 = xOf(static_cast<double>(std::min(rows.size(), (b + 1) * kBlock)));
                if (b) {
                    steps += ' ';
                }
                // Two points at the same height draw the flat step; the polyline itself joins it
                // to the next block.
                steps += Num(x0) + "," + Num(y) + " " + Num(x1) + "," + Num(y);
            }
            svg += "<polyline fill=\"none\" stroke=\"" + std::string(kColours[c % 4]) +
                   "\" stroke-width=\"3\" points=\"" + steps + "\"/>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}
