#pragma once
// A scratch folder for the file targets, on a memory file system where there
// is one (a save flushes its file to the disk, which would slow every run),
// and a way to put the fuzzer's bytes into a file there.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tandem {

inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm/tandem-fuzz-XXXXXX"
                                                         : "/tmp/tandem-fuzz-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) std::abort();
        return name + "/";
    }();
    return folder;
}

// Blanks at the ends of a value are never part of it: a quoted or cut value
// may keep some on its first reading and lose them on the next.
inline std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

}  // namespace tandem
