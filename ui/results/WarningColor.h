#pragma once
// The colour every window of ours writes a warning in, and a field's text
// that cannot be read.

namespace tandem {

inline constexpr const char* kWarningColor = "#c00000";

}  // namespace tandem
