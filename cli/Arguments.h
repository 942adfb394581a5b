#pragma once
// The options of tandem-cli's commands, parsed from argv. Every mistake is a
// UsageError whose text names the offending argument.

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/DesignedSizes.h"
#include "reflector/Reflector.h"
#include "text/Language.h"

namespace tandem {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What `plan` is told, each overriding the project's plan. At most one of
// zones, overlap and spacings is given: it says the kind of plan.
struct PlanOptions {
    std::optional<double> from;
    std::optional<double> to;
    std::optional<int32_t> zones;  // 1..kMostPlanZones
    std::optional<double> overlap;
    std::optional<std::vector<double>> spacings;  // 1..kMostPlanZones of them
    std::optional<int32_t> bounces;               // 1 or 2
    std::optional<double> levelDb;
    std::optional<double> capHalfWidth;  // not negative
    std::optional<double> barrier;       // not negative
    std::optional<double> tiltDeg;
    bool flush = false;
    std::string chart;  // a picture of the coverage, when named
};

// What `bevel` is asked: the bevel, its face and the incidence wanted on it.
struct BevelOptions {
    std::optional<double> bevelDeg;  // 0..90
    std::optional<BevelFace> face;
    double incidenceDeg = kDefaultBevelIncidenceDeg;  // 0..90
};

struct CliOptions {
    std::vector<std::pair<std::string, std::string>> sets;  // NAME, TEXT in order given
    std::string decimalSeparator = ".";
    Language language = Language::Russian;  // of the texts the command writes
    int width = kDesignedAreaWidth;
    int height = kDesignedAreaHeight;
    std::optional<int> fontSize;          // default: the project's, else 8
    std::optional<int> fontHeight;        // default: from the size at 96 dpi
    std::optional<std::string> fontName;  // default: the project's, else "MS Sans Serif"
    std::string output;
    std::string project;          // a project file loaded before the --set options
    std::optional<double> depth;  // the tandem's target depth, mm; half the plate by default
    // --format's word as given; the command says which words it takes.
    std::optional<std::string> format;
    bool scaleTrue = false;  // the sheet as wide on paper as its Scale in millimetres
    bool full = false;       // an area tall enough for every legend row
    bool marks = false;      // the beams' crossings marked on the sheet
    bool help = false;
    PlanOptions plan;
    // The plate's c_L, within the typed range; the project's when not given.
    std::optional<double> longitudinalSpeed;
    BevelOptions bevel;
};

// The options a command accepts, by their spelling ("--set", "-o", ...);
// "--scale-true", "--full", "--marks" and "--flush" take no value.
CliOptions ParseArguments(const std::vector<std::string>& args,
                          const std::set<std::string>& accepted);

}  // namespace tandem
