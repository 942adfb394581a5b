#pragma once
// What the design keeps of the test piece beyond the window's fields: the
// plate's longitudinal speed c_L, which the reflector reads beside the
// design's shear speed. The plan's inputs do not hold it; a project file
// still writes it in the plan's section, where it has always stood.

namespace tandem {

struct TestPiece {
    double LongitudinalSpeed = 5920;  // m/s
    friend bool operator==(const TestPiece&, const TestPiece&) = default;
};

}  // namespace tandem
