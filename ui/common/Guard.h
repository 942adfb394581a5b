#pragma once
// How a room runs the handlers of its own controls: through the shell, which
// shows an error escaping one in the error box, once, and goes on. A room
// that is handed one never shows an error box of its own.

#include <functional>

namespace tandem {

using Guard = std::function<void(const std::function<void()>& handler)>;

}  // namespace tandem
