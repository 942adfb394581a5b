#include "IniWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "IniReader.h"
#include "RegularFile.h"
#include "WholeFileReplace.h"
#include "base/FileError.h"

namespace tandem {

namespace {

// Collects the new file's bytes and writes them out in blocks, remembering
// how the text written so far ends.
class Output {
  public:
    explicit Output(int fd) : m_fd(fd) {}

    bool Put(std::string_view bytes) {
        for (const char c : bytes) {
            if (c == '\n') {
                m_lastLineBlank = !m_lineHasText;
                m_lineHasText = false;
            } else if (c != '\r') {
                m_lineHasText = true;
            }
        }
        if (!bytes.empty()) {
            m_any = true;
            m_endsWithNewline = bytes.back() == '\n';
        }
        m_buffer.append(bytes);
        return m_buffer.size() < (1 << 16) || Flush();
    }

    bool Flush() {
        std::size_t done = 0;
        while (done < m_buffer.size()) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        m_buffer.clear();
        return true;
    }

    bool Any() const { return m_any; }
    bool EndsWithNewline() const { return m_endsWithNewline; }
    bool LastLineBlank() const { return m_lastLineBlank; }

  private:
    int m_fd;
    std::string m_buffer;
    bool m_any = false;
    bool m_endsWithNewline = false;
    bool m_lastLineBlank = false;
    bool m_lineHasText = false;
};

// Copies `in` to `out` without the erased sections.
bool CopyKept(RegularFile& in, const std::vector<std::string>& erased, Output& out) {
    std::string head;
    bool decided = false;
    bool keep = true;
    bool erasing = false;
    const auto decide = [&] {
        if (const auto name = SectionHeaderName(head)) {
            erasing = std::find(erased.begin(), erased.end(), *name) != erased.end();
        }
        keep = !erasing;
        decided = true;
        return !keep || out.Put(head);
    };
    const bool copied = in.ForEachByte([&](char c) {
        if (!decided) {
            head += c;
            if ((c == '\n' || head.size() >= kLineHeadLength) && !decide()) return false;
        } else if (keep && !out.Put(std::string_view(&c, 1))) {
            return false;
        }
        if (c == '\n') {
            head.clear();
            decided = false;
        }
        return true;
    });
    if (!copied) return false;
    return decided || head.empty() || decide();
}

// A value as written, so that it reads back as it stands and stays on its
// line: a line break (in a designation or a folder's name) would otherwise
// start a key or a section of its own, and becomes a blank; a value the
// reader would take its enclosing quotes from gets one more pair.
std::string AsWritten(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    // Blanks at the ends are not part of a value in any case.
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    if (first == std::string::npos) return value;
    const std::string_view trimmed = std::string_view(value).substr(first, last - first + 1);
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
        trimmed.back() == trimmed.front()) {
        return trimmed.front() + std::string(trimmed) + trimmed.front();
    }
    return value;
}

void AppendSection(const IniSection& section, Output& out, bool& ok) {
    // Each key once: a repeated key keeps its first place and its last value.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : section.entries) {
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            return FoldCase(e.first) == FoldCase(key);
        });
        if (same != entries.end()) {
            same->second = value;
        } else {
            entries.emplace_back(key, value);
        }
    }
    if (out.Any() && !out.EndsWithNewline()) ok = ok && out.Put("\r\n");
    if (out.Any() && !out.LastLineBlank()) ok = ok && out.Put("\r\n");
    ok = ok && out.Put("[" + section.name + "]\r\n");
    for (const auto& [key, value] : entries)
        ok = ok && out.Put(key + "=" + AsWritten(value) + "\r\n");
}

}  // namespace

void RewriteSections(const std::string& path, const std::vector<IniSection>& sections,
                     const std::vector<std::string>& dropped) {
    ReplaceWholeFile(path, [&](int fd, RegularFile* old) {
        Output out(fd);
        bool ok = true;
        if (old != nullptr) {
            std::vector<std::string> erased;
            for (const auto& name : dropped) erased.push_back(FoldCase(name));
            for (const auto& section : sections) erased.push_back(FoldCase(section.name));
            ok = CopyKept(*old, erased, out);
        }
        for (const auto& section : sections) AppendSection(section, out, ok);
        return ok && out.Flush();
    });
}

void WriteSections(int fd, const std::string& name, const std::vector<IniSection>& sections) {
    Output out(fd);
    bool ok = true;
    for (const auto& section : sections) AppendSection(section, out, ok);
    if (!(ok && out.Flush())) throw FileError("Unable to write to " + name);
}

}  // namespace tandem
