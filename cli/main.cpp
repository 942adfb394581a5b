// tandem-cli: the design, its acoustics and its sheet without a window.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "FileError.h"

namespace {

constexpr const char* kUsage = R"(Usage: tandem-cli COMMAND [OPTIONS]

Computes and draws a two-element tandem angle probe without a window.
The design starts at the program's defaults; --set types a field's text.

Commands:
  geometry   print the design and both transducers' acoustics as JSON
  trace      print every drawing operation of the sheet, one per line
  render     draw the sheet into a BMP or PNG picture
  save       write the design as a project file (.tnd)

Run 'tandem-cli COMMAND --help' for the options of a command.
)";

constexpr const char* kSetHelp =
    R"(  --project FILE           load a project file first, as the window's Open does
  --set NAME=TEXT          type TEXT into field NAME, as a user would (not committed);
                           NAME is one of CT, DHeight, Q, Naplavka (0 or 1), UnitSpeed,
                           F, L, Angle1, PEPSize1, PEPHeit1, Angle2, PEPSize2, PEPHeit2,
                           HousingWidth, HousingHeight, HousingShift, Net, Scale, PEPName
  --decimal-separator C    decimal separator of the legend texts (default ".")
)";

constexpr const char* kGeometryUsage =
    R"(Usage: tandem-cli geometry [--project FILE] [--set NAME=TEXT]... [--depth MM]
                         [--decimal-separator C]

Prints one JSON object: "design" with every field's value as read, and
"probes" with each transducer's derived quantities (full double precision,
null where not a finite number) and its ten legend rows. With --project,
"project" holds what the load read: FilesPath, Top, Left, Width, Height,
FontName, FontSize and FontColor.

"tandem" holds what the pair of transducers is for: where transducer 1's
beam and transducer 2's beam, reflected once ("Bounces": 1) or twice off the
bottom, cross ("Paths"), the spacing L that puts a crossing at the target
depth, the depth band both beams cover, the second critical angle, and each
transducer's skips and near field ("Probes"). Lengths and depths are in mm
(depths below the top surface, CrossingX from transducer 1's exit point,
positive the way the beams run on the sheet), angles in degrees, TransitTime
in microseconds.
null stands where a value does not exist: parallel beams never cross, a
crossing outside the plate has no sound path or time, a band can be empty,
and there is no critical angle when the prism is not slower than the plate.

Options:
  --depth MM               target depth for SpacingForDepth (default: half the plate)
)";

constexpr const char* kTraceUsage =
    R"(Usage: tandem-cli trace [--project FILE] [--set NAME=TEXT]... [--size WxH] [--full]
                        [--font-size PT] [--font-height PX] [--decimal-separator C]

Draws the sheet on a recording surface and prints each operation, in order:
  fill L T R B, pen #rrggbb solid|dot|dashdot, brush #rrggbb,
  moveto X Y, lineto X Y, rect X1 Y1 X2 Y2, text X Y TEXT
Coordinates are as computed, before any clipping.

Options:
  --size WxH               drawing area in pixels (default 972x363)
  --full                   make the area tall enough for every legend row
  --font-size PT           font size in points (default 8)
  --font-height PX         font height in pixels (default from the size at 96 dpi)
)";

constexpr const char* kRenderUsage =
    R"(Usage: tandem-cli render [--project FILE] [--set NAME=TEXT]... [--size WxH] [--full]
                         [--scale-true] [--font NAME] [--font-size PT]
                         [--decimal-separator C] -o FILE

Draws the sheet as the window shows it and writes FILE by its ending: an
uncompressed 24-bit BMP (.bmp), a PNG (.png), or an engineering drawing
whose lines stay lines and whose texts stay text (.pdf, .svg).

Options:
  -o FILE                  the picture to write (overwritten without a question)
  --size WxH               drawing area in pixels (default 972x363)
  --full                   make the area tall enough for every legend row (the
                           window's first size cuts them)
  --scale-true             .pdf and .svg: the sheet as many millimetres wide on
                           paper as its Scale says (default: 96 pixels an inch)
  --font NAME              face of the sheet's texts (default "MS Sans Serif")
  --font-size PT           font size in points (default 8)
)";

constexpr const char* kSaveUsage =
    R"(Usage: tandem-cli save [--project IN] [--set NAME=TEXT]... -o FILE

Writes the design as a project file, as the window's "Сохранить как..." does,
overwriting FILE without a question; sections of other names in FILE are
kept. The window's place and size are those of a window just opened (or
the project's), the font is the default (or the project's).

Options:
  -o FILE                  the project file to write
)";

int Run(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "geometry") {
        const auto options =
            tandem::ParseArguments(rest, {"--project", "--set", "--decimal-separator", "--depth"});
        if (options.help) {
            std::cout << kGeometryUsage << kSetHelp;
            return 0;
        }
        return tandem::RunGeometry(options, std::cout);
    }
    if (command == "trace") {
        const auto options =
            tandem::ParseArguments(rest, {"--project", "--set", "--decimal-separator", "--size",
                                          "--font-size", "--font-height", "--full"});
        if (options.help) {
            std::cout << kTraceUsage << kSetHelp;
            return 0;
        }
        return tandem::RunTrace(options, std::cout);
    }
    if (command == "render") {
        const auto options =
            tandem::ParseArguments(rest, {"--project", "--set", "--decimal-separator", "--size",
                                          "--font", "--font-size", "-o", "--full", "--scale-true"});
        if (options.help) {
            std::cout << kRenderUsage << kSetHelp;
            return 0;
        }
        return tandem::RunRender(options);
    }
    if (command == "save") {
        const auto options = tandem::ParseArguments(rest, {"--project", "--set", "-o"});
        if (options.help) {
            std::cout << kSaveUsage << kSetHelp;
            return 0;
        }
        return tandem::RunSave(options);
    }
    throw tandem::UsageError("unknown command '" + command + "' (try 'tandem-cli --help')");
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails as any other write does, and
    // the save reports it, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tandem::UsageError& error) {
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 2;
    } catch (const tandem::FileError& error) {
        std::cerr << "tandem-cli: " << error.what() << ".\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 1;
    }
}
