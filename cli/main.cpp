// tandem-cli: the design, its acoustics and its sheet without a window.

#include <iostream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"

namespace {

constexpr const char* kUsage = R"(Usage: tandem-cli COMMAND [OPTIONS]

Computes and draws a two-element tandem angle probe without a window.
The design starts at the program's defaults; --set types a field's text.

Commands:
  geometry   print the design and both transducers' acoustics as JSON
  trace      print every drawing operation of the sheet, one per line
  render     draw the sheet into a BMP or PNG picture

Run 'tandem-cli COMMAND --help' for the options of a command.
)";

constexpr const char* kSetHelp =
    R"(  --set NAME=TEXT          type TEXT into field NAME, as a user would (not committed);
                           NAME is one of CT, DHeight, Q, Naplavka (0 or 1), UnitSpeed,
                           F, L, Angle1, PEPSize1, PEPHeit1, Angle2, PEPSize2, PEPHeit2,
                           HousingWidth, HousingHeight, HousingShift, Net, Scale, PEPName
  --decimal-separator C    decimal separator of the legend texts (default ".")
)";

constexpr const char* kGeometryUsage =
    R"(Usage: tandem-cli geometry [--set NAME=TEXT]... [--decimal-separator C]

Prints one JSON object: "design" with every field's value as read, and
"probes" with each transducer's derived quantities (full double precision,
null where not a finite number) and its ten legend rows.

Options:
)";

constexpr const char* kTraceUsage =
    R"(Usage: tandem-cli trace [--set NAME=TEXT]... [--size WxH] [--font-size PT]
                        [--font-height PX] [--decimal-separator C]

Draws the sheet on a recording surface and prints each operation, in order:
  fill L T R B, pen #rrggbb solid|dot|dashdot, brush #rrggbb,
  moveto X Y, lineto X Y, rect X1 Y1 X2 Y2, text X Y TEXT
Coordinates are as computed, before any clipping.

Options:
  --size WxH               drawing area in pixels (default 972x363)
  --font-size PT           font size in points (default 8)
  --font-height PX         font height in pixels (default from the size at 96 dpi)
)";

constexpr const char* kRenderUsage =
    R"(Usage: tandem-cli render [--set NAME=TEXT]... [--size WxH] [--font NAME]
                         [--font-size PT] [--decimal-separator C] -o FILE

Draws the sheet as the window shows it and writes FILE: an uncompressed
24-bit BMP when FILE ends in .bmp, a PNG when it ends in .png.

Options:
  -o FILE                  the picture to write (overwritten without a question)
  --size WxH               drawing area in pixels (default 972x363)
  --font NAME              face of the sheet's texts (default "MS Sans Serif")
  --font-size PT           font size in points (default 8)
)";

int Run(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "geometry") {
        const auto options = tandem::ParseArguments(rest, {"--set", "--decimal-separator"});
        if (options.help) {
            std::cout << kGeometryUsage << kSetHelp;
            return 0;
        }
        return tandem::RunGeometry(options, std::cout);
    }
    if (command == "trace") {
        const auto options = tandem::ParseArguments(
            rest, {"--set", "--decimal-separator", "--size", "--font-size", "--font-height"});
        if (options.help) {
            std::cout << kTraceUsage << kSetHelp;
            return 0;
        }
        return tandem::RunTrace(options, std::cout);
    }
    if (command == "render") {
        const auto options = tandem::ParseArguments(
            rest, {"--set", "--decimal-separator", "--size", "--font", "--font-size", "-o"});
        if (options.help) {
            std::cout << kRenderUsage << kSetHelp;
            return 0;
        }
        return tandem::RunRender(options);
    }
    throw tandem::UsageError("unknown command '" + command + "' (try 'tandem-cli --help')");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tandem::UsageError& error) {
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 1;
    }
}
