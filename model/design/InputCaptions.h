#pragma once
// The nineteen inputs of a design as a document lists them: the window's box
// each stands in, its caption, its unit and the text of its value, in the
// reader's language. The window lays out its own labels; a page that files a
// design takes these.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "design/DesignParameters.h"
#include "text/Language.h"

namespace tandem {

struct InputCaption {
    std::string_view name;     // as project files and --set name the input
    std::string_view group;    // the window's box, or "Изображение" for the bottom panel
    std::string_view caption;  // without the unit
    std::string_view unit;     // empty for none
};

inline constexpr std::size_t kInputCount = 19;

// Box by box in the window's order, left to right, then the bottom panel;
// in each, the fields top down.
std::span<const InputCaption, kInputCount> InputCaptions(Language language);

// The value as its field shows it: an integer field's number, "да" or "нет"
// ("yes" or "no") for the cladding box, the designation as typed. Empty for a
// name that is no input.
std::string InputValueText(const DesignParameters& design, std::string_view name,
                           Language language);

}  // namespace tandem
