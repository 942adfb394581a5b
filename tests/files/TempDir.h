#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestFiles.h"

namespace tandem {

class TempDir {
  public:
    TempDir() {
        char name[] = "/tmp/tandem-files-XXXXXX";
        m_path = ::mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

}  // namespace tandem
