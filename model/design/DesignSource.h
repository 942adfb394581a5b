#pragma once
// Where the drawing takes the design from. The window implements it over its
// input fields; tests and the command line over texts held in memory. The one
// write is the frequency guard, which sets the frequency field by the setting
// rule: in the window that raises the field's change event, and with it a
// nested redraw, before the call returns.

#include <cstdint>

#include "design/DesignParameters.h"

namespace tandem {

class DesignSource {
  public:
    virtual ~DesignSource() = default;
    virtual DesignParameters ReadDesign() = 0;
    virtual void SetFrequency(int32_t value) = 0;
};

}  // namespace tandem
