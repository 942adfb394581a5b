/*
 * Sounds a beep that one process-wide hook can replace.
 */
#include "common/Beep.h"

#include <QApplication>

namespace tandem {

namespace {

// A local static is built at first call, whatever the order of static initialisation.
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void Beep() {
    if (Hook()) {
        Hook()();
    } else {
        QApplication::beep();
    }
}

void SetBeepHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace tandem
