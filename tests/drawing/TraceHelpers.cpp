/*
 * Draws a design onto a recording surface and picks lines out of the resulting text trace, so that
 * a drawing can be checked as strings. Slice cuts a span by line prefixes, while Grid walks the
 * whole trace and knows a grid line by its moveto and lineto pair.
 */
#include "TraceHelpers.h"

#include <sstream>

#include "DrawScheme.h"

namespace tandem {

Lines TraceSheet(DesignTexts& design, int width, int height, FontMetrics font, Language language) {
    RecordingSurface surface(width, height, font);
    DrawScheme(surface, design, ".", language);
    return surface.Lines();
}

Lines Slice(const Lines& lines, const std::string& first, const std::string& last) {
    Lines out;
    bool inside = false;
    for (const auto& line : lines) {
        if (!inside && line.starts_with(first)) inside = true;
        // The line that opens the span is not tested against `last`, so both prefixes may be the
        // same. Without a later match the span runs to the end of the trace.
        if (inside) {
            out.push_back(line);
            if (out.size() > 1 && line.starts_with(last)) break;
        }
    }
    return out;
}

namespace {

struct Op {
    std::string name;
    long long x = 0;
    long long y = 0;
};

Op Parse(const std::string& line) {
    Op op;
    std::istringstream in(line);
    in >> op.name >> op.x >> op.y;
    return op;
}

// The grid stands between the background fill and the plate's black pen; a
// grid line is a moveto followed by its lineto (the aqua pen may stand
// between them).
std::vector<long long> Grid(const Lines& lines, bool vertical) {
    std::vector<long long> values;
    bool started = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with("fill")) started = true;
        if (lines[i] == "pen #000000 solid") break;
        if (!started) continue;
        std::size_t next = i + 1;
        if (lines[next] == "pen #00ffff solid" && next + 1 < lines.size()) ++next;
        const Op from = Parse(lines[i]);
        const Op to = Parse(lines[next]);
        if (from.name != "moveto" || to.name != "lineto") continue;
        // "moveto 40 0" followed by "lineto 40 363" gives 40; a vertical line starting below the
        // top edge is left out.
        if (vertical && from.x == to.x && from.y == 0) values.push_back(from.x);
        if (!vertical && from.y == to.y && from.x == 0) values.push_back(from.y);
    }
    return values;
}

}  // namespace

std::vector<long long> GridXs(const Lines& lines) { return Grid(lines, true); }
std::vector<long long> GridYs(const Lines& lines) { return Grid(lines, false); }

}  // namespace tandem
