#pragma once
// A file, printer or clipboard the program could not use. Its text is the
// message the user sees.

#include <stdexcept>
#include <string>

namespace tandem {

class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tandem
