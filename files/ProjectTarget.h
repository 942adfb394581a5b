#pragma once
// What a project read is laid over: the window's pieces, or the command
// line's state in memory. One rule lays it (ApplyProjectRead), so the two
// cannot disagree; each target sets each value by its own setting rule, the
// window as a user's edit would, so that a changed field redraws.

#include <cstdint>
#include <string>

#include "ProjectRecords.h"

namespace tandem {

// The sheet's font as a project keeps it.
struct ProjectFont {
    std::string name;
    int32_t size = 8;
    int32_t color = 0;
    friend bool operator==(const ProjectFont&, const ProjectFont&) = default;
};

class ProjectTarget {
  public:
    virtual ~ProjectTarget() = default;

    virtual void SetFilesPath(const std::string& folder) = 0;
    virtual Placement Window() const = 0;
    virtual void SetWindow(const Placement& window) = 0;
    virtual ProjectFont Font() const = 0;
    virtual void SetFont(const ProjectFont& font) = 0;
    virtual void SetPEPName(const std::string& name) = 0;
    virtual void SetNaplavka(bool on) = 0;
    // A numeric field as it reads now, and set by the setting rule.
    virtual int32_t FieldValue(NumericField field) const = 0;
    virtual void SetFieldValue(NumericField field, int32_t value) = 0;
    virtual void SetPlan(const PlanInputs& plan) = 0;
    virtual void SetTestPiece(const TestPiece& piece) = 0;
};

// Lays `read` over `target`, in the file's order: the remembered folder (the
// program's own, `ownFolder`, when the file names none), the window from the
// corner (5, 5), the font, the designation and the cladding where the file
// gives them, every numeric field (one the file lacks set to its own present
// value, read at its turn, so a change an earlier one caused is kept), and
// the zone plan's inputs and the test piece's c_L.
void ApplyProjectRead(const ProjectRead& read, const std::string& ownFolder, ProjectTarget& target);

}  // namespace tandem
