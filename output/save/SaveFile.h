#pragma once
// Writes a file whole or not at all: the bytes go to a temporary file beside
// it, which takes the file's name only when every byte was written. Any
// failure leaves what was there before and throws the message the user sees.

#include <QIODevice>
#include <functional>
#include <string>
#include <string_view>

namespace tandem {

// Saves what `write` puts on the device it is given; `write` returns false
// when the device took less than all of it. Throws FileError("Cannot create
// file <name>") when the file cannot be opened, written or put in place.
void SaveFile(const std::string& fileName, const std::function<bool(QIODevice&)>& write);

// Saves exactly `bytes`, with the same failure.
void SaveFile(const std::string& fileName, std::string_view bytes);

}  // namespace tandem
