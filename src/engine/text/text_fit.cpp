// Lines break after spaces, around ideographs and kana, at newlines, and inside a word only
// when the word alone is wider than the box.
#include "engine/text/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

constexpr float kSizeStep = 0.96f;  // each shrink tries a size 4 % smaller

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0x00A0 || c == '\t';
}

// Ems of characters [start, end), trailing spaces left out.
float Width(const ShapedText& t, int start, int end) {
    while (end > start && IsSpace(t.chars[static_cast<size_t>(end - 1)])) {
        --end;
    }
    float w = 0;
    for (int i = start; i < end; ++i) {
        w += t.advance[static_cast<size_t>(i)];
    }
    return w;
}

int TrimEnd(const ShapedText& t, int start, int end) {
    while (end > start && IsSpace(t.chars[static_cast<size_t>(end - 1)])) {
        --end;
    }
    return end;
}

bool BreakBefore(const ShapedText& t, int i) {
    if (i <= 0 || !t.clusterStart[static_cast<size_t>(i)]) {
        return false;
    }
    const char32_t prev = t.chars[static_cast<size_t>(i - 1)], c = t.chars[static_cast<size_t>(i)];
    return (IsSpace(prev) && !IsSpace(c)) || BreaksAround(prev) || BreaksAround(c);
}

// Lines of the text in ems wrapped at `width` ems (none: newlines only). Returns the widest.
float Lines(const ShapedText& t, float width, std::vector<FittedLine>& lines) {
    lines.clear();
    const int n = static_cast<int>(t.chars.size());
    float widest = 0;
    const auto close = [&](int start, int end) {
        const int trimmed = TrimEnd(t, start, end);
        FittedLine line{start, trimmed, Width(t, start, trimmed), false};
        widest = std::max(widest, line.width);
        lines.push_back(line);
    };
    int start = 0;
    while (start <= n) {
        int lastBreak = -1;
        float run = 0;
        int i = start;
        bool closed = false;
        for (; i < n; ++i) {
            const char32_t c = t.chars[static_cast<size_t>(i)];
            if (c == '\n') {
                close(start, i);
                start = i + 1;
                closed = true;
                break;
            }
            if (width > 0 && i > start && BreakBefore(t, i)) {
                lastBreak = i;
            }
            run += t.advance[static_cast<size_t>(i)];
            if (width > 0 && !IsSpace(c) && run > width && i > start) {
                // Break at the last opportunity, or inside the word when there is none.
                int at = lastBreak > start ? lastBreak : i;
                while (at > start + 1 && !t.clusterStart[static_cast<size_t>(at)]) {
                    --at;
                }
                close(start, at);
                start = at;
                while (start < n && IsSpace(t.chars[static_cast<size_t>(start)])) {
                    ++start;
                }
                closed = true;
                break;
            }
        }
        if (!closed) {
            close(start, n);
            break;
        }
        if (start == n && t.chars[static_cast<size_t>(n - 1)] != '\n') {
            break;
        }
    }
    return widest;
}

void Scale(std::vector<FittedLine>& lines, float size) {
    for (FittedLine& l : lines) {
        l.width *= size;
    }
}

// Cuts the line so that it and an ellipsis fit `width` ems.
void Cut(const ShapedText& t, FittedLine& line, float width) {
    const float dots = t.ellipsis.advance;
    int end = line.end;
    while (end > line.start && Width(t, line.start, end) + dots > width) {
        --end;
        while (end > line.start && !t.clusterStart[static_cast<size_t>(end)]) {
            --end;
        }
    }
    line.end = TrimEnd(t, line.start, end);
    line.width = Width(t, line.start, line.end) + dots;
    line.ellipsis = true;
}

}  // namespace

void Fit(const ShapedText& text, float size, float boxWidth, float boxHeight,
         const FitPolicy& policy, FittedText& out) {
    out.lines.clear();
    size = std::max(size, 1.0f);
    const float floor = std::max(1.0f, size * std::clamp(policy.floorScale, 0.0f, 1.0f));
    const float lineHeight = text.LineHeight();
    const auto fits = [&](float s, float widest, size_t count) {
        const bool countOk = policy.maxLines <= 0 || count <= static_cast<size_t>(policy.maxLines);
        return countOk && widest * s <= boxWidth + 0.01f &&
               static_cast<float>(count) * lineHeight * s <= boxHeight + 0.01f;
    };
    const auto done = [&](FitStage stage, float s) {
        out.stage = stage;
        out.size = s;
        Scale(out.lines, s);
        out.width = 0;
        for (const FittedLine& l : out.lines) {
            out.width = std::max(out.width, l.width);
        }
        out.height = static_cast<float>(out.lines.size()) * lineHeight * s;
    };
    // As written, then smaller: one measure serves every size.
    // Sizes from the wanted one down, the floor itself tried last.
    const auto next = [&](float s) { return s <= floor ? 0.0f : std::max(floor, s * kSizeStep); };
    const float natural = Lines(text, 0, out.lines);
    for (float s = size; s > 0; s = next(s)) {
        if (fits(s, natural, out.lines.size())) {
            return done(s == size ? FitStage::Fits : FitStage::Shrunk, s);
        }
    }
    if (policy.wrap) {
        for (float s = size; s > 0; s = next(s)) {
            const float widest = Lines(text, boxWidth / s, out.lines);
            if (fits(s, widest, out.lines.size())) {
                return done(FitStage::Wrapped, s);
            }
        }
    }
    // At the floor (or smaller when not even one line is that tall): the lines that fit, the
    // last one cut.
    float s = std::min(floor, boxHeight / lineHeight);
    s = std::max(s, 1.0f);
    Lines(text, policy.wrap ? boxWidth / s : 0, out.lines);
    size_t keep =
        static_cast<size_t>(std::max(1.0f, std::floor(boxHeight / (lineHeight * s) + 0.001f)));
    if (policy.maxLines > 0) {
        keep = std::min(keep, static_cast<size_t>(policy.maxLines));
    }
    const bool cutShort = out.lines.size() > keep;
    out.lines.resize(std::min(keep, out.lines.size()));
    for (size_t i = 0; i < out.lines.size(); ++i) {
        FittedLine& line = out.lines[i];
        const bool last = i + 1 == out.lines.size();
        if (line.width * s > boxWidth + 0.01f || (last && cutShort)) {
            Cut(text, line, boxWidth / s);
        }
    }
    done(FitStage::Ellipsis, s);
}

}  // namespace engine::text
