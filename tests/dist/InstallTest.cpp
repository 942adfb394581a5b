// What `cmake --install` puts in place, and the .deb CPack makes of it, as a
// packager and a desktop see them.

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "TestFiles.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// Runs a shell command; its exit status and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
    // Standard error is merged into the output, so callers see a tool's complaints as well. The
    // status is -1 when the pipe could not be opened or the command did not exit normally, for
    // example when a signal ended it. The output is read to its end before pclose, which waits for
    // the command.
    std::string out;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Keeps spaces and other shell characters in a path literal, provided the path holds no single
// quote itself.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// A file that Debian keeps compressed, as it reads.
std::string Gunzipped(const std::string& path) { return Shell("gzip -dc " + Quoted(path)).second; }

// The lines of a checker's report that are errors or warnings.
std::string ErrorsAndWarnings(const std::string& report) {
    std::string found;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // Only the prefix at the start of a line counts, so "W: x" is kept while a line with
        // another prefix, such as "I: x", is dropped.
        if (line.starts_with("E: ") || line.starts_with("W: ")) found += line + "\n";
    }
    return found;
}

// Hands each opening tag of an XML file to `visit`; what is wrong with the
// file, or nothing.
std::string ReadStartElements(const std::string& path,
                              const std::function<void(QXmlStreamReader&)>& visit) {
    // Declared before the reader, which reads from it and so must be destroyed first.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "cannot open " + path;
    QXmlStreamReader xml(&file);
    // A syntax error also makes atEnd() true, so a malformed file ends the loop and is reported
    // below. The visitor may move the reader forward itself, for instance by reading an element's
    // text.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) visit(xml);
    }
    return xml.hasError() ? xml.errorString().toStdString() : "";
}

// Installs the build tree once into a temporary prefix that the tests of this suite share. They
// only read from it, so their order does not matter.
class InstallTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix = new TempDir;
        const auto [status, out] = Shell("cmake --install " + Quoted(TANDEM_BINARY_DIR) +
                                         " --prefix " + Quoted(prefix->Path()));
        ASSERT_EQ(status, 0) << out;
    }
    static void TearDownTestSuite() {
        delete prefix;
        prefix = nullptr;
    }
    static std::string Installed(const std::string& path) { return *prefix / path; }

    // A pointer, so that the folder is created and destroyed with the suite rather than with the
    // program. It is null outside that span, and Installed() must not be called then.
    static inline TempDir* prefix = nullptr;
    static constexpr const char* kChangelog = "share/doc/tandem/changelog.gz";
};

TEST_F(InstallTest, BothProgramsAndWhatADesktopNeeds) {
    std::set<std::string> files;
    // Collects paths relative to the prefix, leaving folders out. Comparing whole sets makes a
    // surplus file fail just as a missing one does.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix->Path())) {
        if (entry.is_regular_file()) {
            files.insert(std::filesystem::relative(entry.path(), prefix->Path()).string());
        }
    }
    EXPECT_EQ(files,
              (std::set<std::string>{
                  "bin/tandem", "bin/tandem-cli", "share/applications/tandem.desktop",
                  "share/icons/hicolor/scalable/apps/tandem.svg", "share/mime/packages/tandem.xml",
                  "share/metainfo/org.example.tandem.metainfo.xml", "share/man/man1/tandem.1.gz",
                  "share/man/man1/tandem-cli.1.gz", "share/doc/tandem/copyright", kChangelog}));
    // Because Shell merges the two streams, a stray message on standard error would break this
    // equality as well.
    EXPECT_EQ(Shell(Quoted(Installed("bin/tandem-cli")) + " --version").second,
              std::string("tandem-cli ") + TANDEM_VERSION + "\n");
    for (const char* page : {"share/man/man1/tandem.1.gz", "share/man/man1/tandem-cli.1.gz"}) {
        EXPECT_NE(Gunzipped(Installed(page)).find(std::string("Tandem ") + TANDEM_VERSION),
                  std::string::npos)
            << page;
    }
}

TEST_F(InstallTest, TheChangelogOpensWithThisVersion) {
    // The closing bracket must follow the version directly: for version 1.2, an entry "tandem
    // (1.2-1) " would not pass.
    EXPECT_TRUE(Gunzipped(Installed(kChangelog))
                    .starts_with(std::string("tandem (") + TANDEM_VERSION + ") "));
}

TEST_F(InstallTest, TheMenuEntryIsValidAndOpensProjects) {
    const std::string desktop = Installed("share/applications/tandem.desktop");
    const auto [status, out] = Shell("desktop-file-validate " + Quoted(desktop));
    EXPECT_EQ(status, 0) << out;
    // A message printed alongside a zero exit status fails as well.
    EXPECT_EQ(out, "");
    const std::string entry = ReadBytes(desktop);
    // The line breaks on both sides pin the whole line, so a longer value or a key that merely
    // ends the same way does not match. For the Russian name only the presence of the key is
    // checked.
    EXPECT_NE(entry.find("\nExec=tandem %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-tandem-project;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nName[ru]="), std::string::npos);
    EXPECT_NE(entry.find("\nCategories=Science;Engineering;\n"), std::string::npos);
}

// The file type is well-formed XML in which *.tnd is ours.
TEST_F(InstallTest, ProjectFilesAreATypeOfTheirOwn) {
    QString type;
    QStringList globs;
    // The opening tag of a type comes before those of its globs, so `type` holds the enclosing
    // type when a glob is met. Each glob becomes a pair such as "application/x-tandem-project
    // *.tnd", and the list must hold exactly that one.
    const auto globOfType = [&](QXmlStreamReader& xml) {
        if (xml.name() == u"mime-type") type = xml.attributes().value("type").toString();
        if (xml.name() == u"glob")
            globs << type + " " + xml.attributes().value("pattern").toString();
    };
    EXPECT_EQ(ReadStartElements(Installed("share/mime/packages/tandem.xml"), globOfType), "");
    EXPECT_EQ(globs, QStringList{"application/x-tandem-project *.tnd"});
}

TEST_F(InstallTest, TheSoftwareCentreEntryIsValidAndThisRelease) {
    const std::string metainfo = Installed("share/metainfo/org.example.tandem.metainfo.xml");
    // Without network access the result does not depend on whether the linked pages can be
    // reached.
    const auto [status, out] =
        Shell("appstreamcli validate --pedantic --no-net " + Quoted(metainfo));
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(ErrorsAndWarnings(out), "");
    QString launchable;
    QStringList releases;
    const auto launchableAndReleases = [&](QXmlStreamReader& xml) {
        // Reading the text moves the reader on to the closing tag, whose name is still
        // "launchable", so the next test does not match by accident.
        if (xml.name() == u"launchable") launchable = xml.readElementText();
        if (xml.name() == u"release") releases << xml.attributes().value("version").toString();
    };
    EXPECT_EQ(ReadStartElements(metainfo, launchableAndReleases), "");
    // The launchable must name the menu entry that was installed, or a software centre could not
    // start the program.
    EXPECT_TRUE(std::filesystem::is_regular_file(
        Installed("share/applications/" + launchable.toStdString())))
        << launchable.toStdString();
    // Guards front(), which needs a list that is not empty. The first release listed in the file
    // has to be the current one.
    ASSERT_FALSE(releases.isEmpty());
    EXPECT_EQ(releases.front().toStdString(), TANDEM_VERSION);
}

// The .deb that `make package` would build from this tree, as lintian sees it.
TEST(PackageTest, LintianFindsNoErrorsOrWarnings) {
    const TempDir scratch;
    // The package goes into a scratch folder, so the build tree gets no .deb and an older one
    // there cannot be picked up.
    const auto [built, cpack] =
        Shell("cpack --config " + Quoted(std::string(TANDEM_BINARY_DIR) + "/CPackConfig.cmake") +
              " -B " + Quoted(scratch.Path()));
    ASSERT_EQ(built, 0) << cpack;
    std::string deb;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
        // Only the top level of the folder is searched, and `deb` stays empty when no package
        // turned up.
        if (entry.path().extension() == ".deb") deb = entry.path();
    }
    ASSERT_NE(deb, "") << cpack;
    const auto [status, out] = Shell("lintian --pedantic " + Quoted(deb));
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(ErrorsAndWarnings(out), "") << out;
}

}  // namespace
}  // namespace tandem
