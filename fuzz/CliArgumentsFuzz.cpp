// tandem-cli's options from any arguments (the input split at NUL bytes):
// a mistake is a usage error, never a fault, and a design that is accepted
// prints as JSON in valid UTF-8, as do its zone plan and a bevel's angles.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CliDesign.h"
#include "Commands.h"
#include "Cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const std::set<std::string> accepted{"--project", "--set",       "--decimal-separator",
                                         "--size",    "--font-size", "--font-height",
                                         "--font",    "-o",          "--depth",
                                         "--format",  "--full",      "--scale-true",
                                         "--marks",   "--from",      "--to",
                                         "--zones",   "--overlap",   "--spacings",
                                         "--bounces", "--level",     "--cap",
                                         "--flush",   "--barrier",   "--tilt",
                                         "--chart",   "--cl",        "--bevel",
                                         "--face",    "--incidence"};
    CliOptions options;
    try {
        options = ParseArguments(args, accepted);
    } catch (const UsageError&) {
        return 0;
    }
    options.project.clear();  // no files from here
    options.output.clear();
    options.plan.chart.clear();
    try {
        std::ostringstream bevel;
        RunBevel(options, bevel);
        if (!IsValidUtf8(bevel.str())) std::abort();
    } catch (const UsageError&) {
    }
    try {
        std::ostringstream json;
        RunGeometry(options, json);
        if (!IsValidUtf8(json.str())) std::abort();
        // --format's word may be another command's; a plan the design cannot
        // make is a usage error.
        options.format.reset();
        std::ostringstream plan;
        RunPlan(options, plan);
        if (!IsValidUtf8(plan.str())) std::abort();
    } catch (const UsageError&) {
    }
    return 0;
}
