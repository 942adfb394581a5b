#pragma once
// The GUI application that texts on a raster or vector surface need, started
// offscreen when no display is set; nothing when one already runs.

#include <QGuiApplication>
#include <memory>

namespace tandem {

std::unique_ptr<QGuiApplication> StartGui();

}  // namespace tandem
