// tandem-cli: the design, its acoustics and its sheet without a window.

#include <csignal>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "StandardStreams.h"
#include "base/FileError.h"

namespace {

// The command list is plain text kept apart from kCommands: a command added there runs and answers
// --help without being named here, so both need the edit.
constexpr const char* kUsage = R"(Usage: tandem-cli COMMAND [OPTIONS]
       tandem-cli --version

Computes and draws a two-element tandem angle probe without a window.
The design starts at the program's defaults; --set types a field's text.

Commands:
  geometry   print the design, both transducers' acoustics and the tandem's
             results as JSON
  trace      print every drawing operation of the sheet, one per line
  render     draw the sheet as a BMP or PNG picture or a PDF or SVG drawing
  save       write the design as a project file (.tnd)
  plan       plan the zones of a thick section: the spacings, the depths each
             covers and the depths left uncovered, as JSON or CSV
  bevel      print the prism angles whose rays see a weld bevel's face, as JSON
  report     file the design: an A4 PDF of its inputs, results, zone plan
             and sheet

Run 'tandem-cli COMMAND --help' for the options of a command.
)";

// Appended to kUsage and to each command's help. The line break right after the opening
// parenthesis belongs to the string and leaves a blank line before the text.
constexpr const char* kExitStatus = R"(
Exit status: 0 done, 2 a mistake in the command or its input (the message
names it), 1 a failure while writing.
)";

// Every option, in the order the help lists them; each command lists those
// it takes. An option whose meaning differs between commands has a row for
// each, naming its command.
struct OptionHelp {
    const char* spelling;
    // Printed as it stands, so each text brings its own indent and final line break; without that
    // break the next option would start on the same line.
    const char* text;
    const char* command = nullptr;  // every command that takes the option
};

// A row's position decides where the help shows it, since the sets in kCommands are sorted and
// keep no such order. The defaults and ranges named are text only: changing one here changes no
// behaviour.
constexpr OptionHelp kOptions[] = {
    {"--project",
     R"(  --project FILE           load a project file first, as the window's Open does;
                           - reads it from standard input
)"},
    {"--set",
     R"(  --set NAME=TEXT          type TEXT into field NAME, as a user would (not committed);
                           NAME is one of CT, DHeight, Q, Naplavka (0 or 1), UnitSpeed,
                           F, L, Angle1, PEPSize1, PEPHeit1, Angle2, PEPSize2, PEPHeit2,
                           HousingWidth, HousingHeight, HousingShift, Net, Scale, PEPName
)"},
    {"--depth",
     R"(  --depth MM               target depth for SpacingForDepth (default: half the plate)
)"},
    {"--cl",
     R"(  --cl M/S                 the plate's longitudinal speed, 1000..20000 and above CT
                           (default: the project's, else 5920)
)"},
    {"--bevel", R"(  --bevel DEG              the bevel's angle from vertical, 0..90
)"},
    {"--face",
     R"(  --face near|far          the fusion face nearer the probes (its lower end away from
                           them) or the farther one
)"},
    {"--incidence",
     R"(  --incidence DEG          the wanted incidence on the face, 0..90 (default 45)
)"},
    {"--size", R"(  --size WxH               drawing area in pixels (default 972x363)
)"},
    {"--full", R"(  --full                   make the area tall enough for every legend row (the
                           window's first size cuts them)
)"},
    {"--marks",
     R"(  --marks                  mark where the beams cross in the plate, with the depth
                           (the window's "Отмечать пересечения лучей на схеме")
)"},
    {"--scale-true",
     R"(  --scale-true             .pdf and .svg: the sheet as many millimetres wide on
                           paper as its Scale says (default: 96 pixels an inch);
                           a Scale below 1 is refused, as is any drawing wider
                           or taller than 200 inches (5080 mm)
)"},
    {"--font", R"(  --font NAME              face of the sheet's texts (default "MS Sans Serif")
)"},
    {"--font-size", R"(  --font-size PT           font size in points (default 8)
)"},
    {"--font-height",
     R"(  --font-height PX         font height in pixels (default from the size at 96 dpi)
)"},
    {"--decimal-separator",
     R"(  --decimal-separator C    decimal separator of the legend texts (default ".")
)"},
    {"--language",
     R"(  --language en|ru         language of the texts written: legend, sheet, chart,
                           report (default ru); ids and this program's messages
                           stay as they are
)"},
    {"--format",
     R"(  --format bmp|png|pdf|svg what to write when FILE's name does not say (as for -)
)",
     "render"},
    {"--from", R"(  --from MM                the shallowest depth to plan (default 0)
)"},
    {"--to", R"(  --to MM                  the deepest depth to plan (default the thickness)
)"},
    {"--zones", R"(  --zones N                N zones of equal height, 1..50 (the default: 3)
)"},
    {"--overlap",
     R"(  --overlap MM             the fewest zones, bottom up, each band reaching MM
                           into the one below
)"},
    {"--spacings", R"(  --spacings L1,L2,...     the spacings L listed, in mm
)"},
    {"--bounces", R"(  --bounces 1|2            transducer 2's bottom reflections (default 1)
)"},
    {"--level",
     R"(  --level DB               the pitch-catch level of a band's edge (default -6)
)"},
    {"--cap",
     R"(  --cap MM                 the weld cap's half width beside the housing (default 0)
)"},
    {"--flush",
     R"(  --flush                  a flush surface: the probe may pass over the flaw plane
)"},
    {"--barrier",
     R"(  --barrier MM             kept between the two footprints (default 0)
)"},
    {"--tilt",
     R"(  --tilt DEG               the flaw face's tilt from vertical, its lower end away
                           from the probes when positive (default 0)
)"},
    {"--format",
     R"(  --format json|csv        what to write (default: csv for an -o FILE ending in
                           .csv, else json)
)",
     "plan"},
    {"-o", R"(  -o FILE                  the file to write, overwritten without a question;
                           - writes to standard output
)"},
    {"--chart",
     R"(  --chart FILE             also draw the coverage chart into FILE, by its ending:
                           .png or .bmp, or a .pdf or .svg drawing
)"},
};

// One row joins the word that selects a command, its help, its options and the function that does
// the work. Run and HelpOf read the row and have no branch for a particular command.
struct Command {
    // Matched whole with the first argument and with OptionHelp::command, so renaming render or
    // plan also means changing its --format row.
    const char* name;
    // Opens the command's help. The synopsis is typed by hand, not built from the option set, so
    // an option added there has to be written here as well.
    const char* usage;
    // Serves twice: Run hands it to ParseArguments, and HelpOf picks rows from kOptions by it. An
    // option without a row of the same spelling is missing from the help with no message.
    std::set<std::string> options;
    // Returns the exit status. A plain function pointer takes only functions and lambdas without
    // captures, so whatever a command needs besides its options is supplied inside the lambda.
    int (*run)(const tandem::CliOptions& options);
};

// Geometry, trace, plan and bevel also take a stream, so a lambda supplies std::cout; render, save
// and report fit the pointer as they are. The names differ, so the order of the rows does not
// affect which command runs.
const Command kCommands[] = {
    {"geometry",
     R"(Usage: tandem-cli geometry [--project FILE] [--set NAME=TEXT]... [--depth MM]
                         [--decimal-separator C] [--language en|ru]

Prints one JSON object: "design" with every field's value as read, and
"probes" with each transducer's derived quantities (full double precision,
null where not a finite number) and its ten legend rows. With --project,
"project" holds what the load read: FilesPath, Top, Left, Width, Height,
FontName, FontSize and FontColor.

"tandem" holds what the pair of transducers is for: where transducer 1's
beam and transducer 2's beam, reflected once ("Bounces": 1) or twice off the
bottom, cross ("Paths"), the spacing L that puts a crossing at the target
depth, the band of depths from which a vertical flaw face returns
transducer 1's rays to transducer 2 at "BandLevelDb" (-6 dB pitch-catch),
below "TopDeadZone", the second critical angle, and each transducer's skips
and near field ("Probes"). "Warnings", at the top and on each path, lists
the stable ids of what is wrong (e.g. "spacing-below-minimum",
"not-a-tandem-pair" with its "PairRefusal", "unequal-angles" with its
"TiltSeenDeg", "crossing-in-top-dead-zone", "near-field-1"). Lengths and
depths are in mm (depths below the top surface, CrossingX from transducer
1's exit point, positive the way the beams run on the sheet), angles in
degrees, TransitTime in microseconds.
null stands where a value does not exist: a transducer that is no part of a
tandem pair (no ray into the plate, or past the second critical angle) has
no skips, crossings, spacings or bands, a crossing outside the plate has no
sound path or time, a band can be empty, and there is no critical angle
when the prism is not slower than the plate.

"Reflector" holds the face the pair really sees: the tilt from vertical of
the face it sees best ("TiltDeg", positive with the lower end away from the
probes), the tilts it sees at the band's level ("AcceptedFromDeg",
"AcceptedToDeg"), the incidence on that face, the third critical angle at
the plate's longitudinal speed ("LongitudinalSpeed", m/s), the shear wave's
reflection off the face and off the plate's surfaces, the level of the best
pair of rays off a vertical face ("VerticalFlawDb"), and its "Warnings"
("incidence-below-third-critical", "bounce-below-third-critical",
"vertical-flaw-not-seen", "tilted-face-seen"). Each path's "PathLossDb" is
what the face and the path's surface reflections take, in dB.
)",
     {"--project", "--set", "--decimal-separator", "--language", "--depth", "--cl"},
     [](const tandem::CliOptions& options) { return tandem::RunGeometry(options, std::cout); }},
    {"trace",
     R"(Usage: tandem-cli trace [--project FILE] [--set NAME=TEXT]... [--size WxH] [--full]
                        [--marks] [--font-size PT] [--font-height PX]
                        [--decimal-separator C] [--language en|ru]

Draws the sheet on a recording surface and prints each operation, in order:
  fill L T R B, pen #rrggbb solid|dot|dashdot, brush #rrggbb,
  moveto X Y, lineto X Y, rect X1 Y1 X2 Y2, text X Y TEXT
Coordinates are as computed, before any clipping.
)",
     {"--project", "--set", "--decimal-separator", "--language", "--size", "--font-size",
      "--font-height", "--full", "--marks"},
     [](const tandem::CliOptions& options) { return tandem::RunTrace(options, std::cout); }},
    {"render",
     R"(Usage: tandem-cli render [--project FILE] [--set NAME=TEXT]... [--size WxH] [--full]
                         [--marks] [--scale-true] [--font NAME] [--font-size PT]
                         [--decimal-separator C] [--language en|ru] [--format F] -o FILE

Draws the sheet as the window shows it and writes FILE by its ending: an
uncompressed 24-bit BMP (.bmp), a PNG (.png), or an engineering drawing
whose lines stay lines and whose texts stay text (.pdf, .svg).
)",
     {"--project", "--set", "--decimal-separator", "--language", "--size", "--font", "--font-size",
      "-o", "--full", "--marks", "--scale-true", "--format"},
     tandem::RunRender},
    {"save",
     R"(Usage: tandem-cli save [--project IN] [--set NAME=TEXT]... -o FILE

Writes the design as a project file, as the window's "Сохранить как..." does,
overwriting FILE without a question; sections of other names in FILE are
kept. The window's place and size are those of a window just opened (or
the project's), the font is the default (or the project's).
)",
     {"--project", "--set", "-o"},
     tandem::RunSave},
    {"plan",
     R"(Usage: tandem-cli plan [--project FILE] [--set NAME=TEXT]... [--from MM] [--to MM]
                       [--zones N | --overlap MM | --spacings L1,L2,...]
                       [--bounces 1|2] [--level DB] [--cap MM] [--flush]
                       [--barrier MM] [--tilt DEG] [--format json|csv] [-o FILE|-]
                       [--chart FILE] [--language en|ru]

Plans the zones of a thick section: which spacings L of the pair cover which
depths of a flaw face by rays that really return from it, and which depths
stay uncovered. The plan is the project's, each option given in its place;
without either, 3 zones of equal height over the whole thickness.
  --zones N       "equal": N zones of equal height, each spacing centred on
                  its zone
  --overlap MM    "auto": the fewest zones, bottom up
  --spacings ...  "fixed": the spacings listed

Writes to standard output, or -o FILE, either JSON: {"plan": {"Kind", "From",
"To", "Bounces", "LevelDb", "CapHalfWidth", "Flush", "Barrier", "TiltDeg",
"TopDeadZone", "MinSpacing", "Zones": [{"Zone", "TargetFrom", "TargetTo", "L",
"CentreDepth", "CentreX", "SecondToPlane", "BandFrom", "BandTo",
"OverlapNext", "SoundPath", "TransitTime", "Flags": [...]}], "Uncovered":
[[from, to], ...]}}, null where a value does not exist; or CSV: a header row
of the same names, one row a zone, top down, flags joined by "|", an empty
cell where a value does not exist. Lengths and depths in mm, TransitTime in
microseconds. A plan the design cannot make is refused, with the reason.
)",
     {"--project", "--set", "--from", "--to", "--zones", "--overlap", "--spacings", "--bounces",
      "--level", "--cap", "--flush", "--barrier", "--tilt", "--format", "-o", "--chart",
      "--language"},
     [](const tandem::CliOptions& options) { return tandem::RunPlan(options, std::cout); }},
    {"bevel",
     R"(Usage: tandem-cli bevel --bevel DEG --face near|far [--incidence DEG]
                        [--project FILE] [--set NAME=TEXT]... [--cl M/S]

Finds the prism angles of a pair whose rays meet a fusion face of a weld
bevel at the wanted incidence: the near face tilts +DEG from vertical, the
far face -DEG. Prints one JSON object: the face's tilt and the rays wanted
("TiltDeg", "Beta1Deg", "Beta2Deg"), the prism angles that send them
("Angle1Exact", "Angle2Exact"), those rounded to the integers the angle
fields take ("Angle1", "Angle2"), and the rays and tilt the integers give
("Beta1DegRounded", "Beta2DegRounded", "TiltDegRounded"), angles in
degrees, null where impossible. "Warnings" judges the angles wanted:
"impossible-angle", "incidence-below-third-critical",
"bounce-below-third-critical" (transducer 2's ray off the bottom),
"prism-below-first-critical-1" and "-2" (a longitudinal wave enters too).
The design's CT and UnitSpeed are the speeds.
)",
     {"--project", "--set", "--cl", "--bevel", "--face", "--incidence"},
     [](const tandem::CliOptions& options) { return tandem::RunBevel(options, std::cout); }},
    {"report",
     R"(Usage: tandem-cli report [--project FILE] [--set NAME=TEXT]... [--depth MM]
                         [--from MM] [--to MM] [--zones N | --overlap MM | --spacings L1,...]
                         [--bounces 1|2] [--level DB] [--cap MM] [--flush] [--barrier MM]
                         [--tilt DEG] [--cl M/S] [--marks] [--font NAME]
                         [--font-size PT] [--decimal-separator C] [--language en|ru]
                         -o FILE.pdf|-

Writes the design report with which a design is filed: an A4 portrait PDF of
at most two pages whose texts can be selected. It holds the designation, the
date and the program's version; the nineteen inputs with their captions and
units; each transducer's legend rows; the tandem results with their warnings
in red; the reflector the pair sees (with --cl's c_L, else the project's),
its warnings in red; the zone plan's inputs, table and coverage chart; and the
sheet as a drawing, true to scale (1:1) when it fits the page, else at the
largest standard scale that fits (1:2, 1:2.5, 1:4, ...), the scale printed
under it. The plan is the project's with each plan option given in its
place, as for 'plan'; a plan the design cannot make is reported with the
reason.

The date is today's, or that of SOURCE_DATE_EPOCH (whole seconds since
1970-01-01 UTC) when it is set: then the file's own creation date is the
same, and two runs with the same inputs give the same bytes.
)",
     {"--project",   "--set",     "--decimal-separator",
      "--depth",     "--marks",   "--font",
      "--font-size", "--from",    "--to",
      "--zones",     "--overlap", "--spacings",
      "--bounces",   "--level",   "--cap",
      "--flush",     "--barrier", "--tilt",
      "--cl",        "-o",        "--language"},
     tandem::RunReport},
};

// Joins the usage, the matching option rows in the order of kOptions, and the exit status. For
// render the --format row with bmp|png|pdf|svg is kept and the one naming plan is dropped; for
// save only --project, --set and -o remain.
std::string HelpOf(const Command& command) {
    std::string help = command.usage;
    help += "\nOptions:\n";
    for (const auto& option : kOptions) {
        // The null test has to come first, as a std::string_view must not be made from a null
        // pointer. The view makes == compare characters; on two const char* it would compare
        // addresses.
        const bool forThis =
            option.command == nullptr || std::string_view(option.command) == command.name;
        // Both tests are needed. The set alone would give plan both --format rows, which share a
        // spelling; forThis alone would give save every row that names no command.
        if (forThis && command.options.contains(option.spelling)) help += option.text;
    }
    return help + kExitStatus;
}

// Chooses the action from the first argument and returns the exit status. Mistakes leave as
// exceptions for main to report. Printed text may still sit in a buffer on return; main does the
// final flush.
int Run(const std::vector<std::string>& args) {
    // The empty test must stand first: without arguments there is no args[0], and || stops at the
    // first true operand. The checks further down rely on this return too.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage << kExitStatus;
        // The same text counts as a mistake when no command was given and as success when help was
        // asked for: 'tandem-cli' ends with 2, 'tandem-cli help' with 0.
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::cout << "tandem-cli " << TANDEM_VERSION << "\n";
        return 0;
    }
    for (const Command& command : kCommands) {
        // The whole word must match, case included, so 'Plan' or 'geo' finds no row and reaches
        // the throw after the loop.
        if (args[0] != command.name) continue;
        // The command word is left off: for 'save -o a.tnd' the parser gets "-o" and "a.tnd", with
        // save's set of options. A command alone gives an empty list, as begin() + 1 is then
        // end().
        const tandem::CliOptions options = tandem::ParseArguments(
            std::vector<std::string>(args.begin() + 1, args.end()), command.options);
        // Answered before the command runs, so the command's own demands do not apply: RunSave
        // refuses a call without -o, yet 'save --help' prints its text and ends with 0.
        if (options.help) {
            std::cout << HelpOf(command);
            return 0;
        }
        return command.run(options);
    }
    // Reached only when no row matched, since a match returns from inside the loop.
    throw tandem::UsageError("unknown command '" + args[0] + "' (try 'tandem-cli --help')");
}

}  // namespace

// Runs the command, makes sure its output has gone out, and turns failures into a message and a
// status. What Run returned counts only if the final flush succeeds: a call without arguments
// gives 2, but 1 when its usage text cannot be written.
int main(int argc, char** argv) {
    // A write past the file-size limit fails as any other write does, and
    // the save reports it, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The program's own name, argv[0], is skipped, so that args[0] in Run is the command.
        const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
        // The stream goes first: this hands its text to stdout, which FlushAndClose then pushes to
        // the descriptor. The other way round, text the stream still held would meet a closed
        // file.
        std::cout.flush();
        // Covers the command's earlier writes as well as this flush, since a stream that has
        // failed stays failed until it is cleared.
        const bool written = !std::cout.fail();
        // FlushAndClose stands on the left so that it runs in either case; with !written first, ||
        // would skip it after a stream failure. An open stdout is closed here, so nothing later
        // may print to it.
        if (!tandem::FlushAndClose(stdout) || !written) {
            throw tandem::FileError("Unable to write to standard output");
        }
        return status;
    } catch (const tandem::UsageError& error) {
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 2;
    } catch (const tandem::FileError& error) {
        // This handler adds the full stop itself, unlike the other two: the message thrown above,
        // for one, carries none.
        std::cerr << "tandem-cli: " << error.what() << ".\n";
        return 1;
    } catch (const std::exception& error) {
        // Handlers are tried in order, so this general one has to stay last; placed first, it
        // would take every error derived from std::exception, whatever status its own handler
        // gives.
        std::cerr << "tandem-cli: " << error.what() << "\n";
        return 1;
    }
}
