#pragma once
// Where the window stands, as a project file keeps it: read when a project is
// saved, set when one is opened. The window's frame is what stands behind it;
// the project's commands know no more of the frame than this.

#include "ProjectRecords.h"

namespace tandem {

class ProjectPlace {
  public:
    virtual ~ProjectPlace() = default;
    // The outer frame as the files keep it.
    virtual Placement Current() const = 0;
    // A place and size from a project being opened, held to the screens.
    virtual void PlaceFromProject(const Placement& placement) = 0;
};

}  // namespace tandem
