/*
 * Passes a read project to a target through its setters. An absent font or numeric value falls
 * back to what the target already holds, so the result depends on its prior state.
 */
#include "ProjectTarget.h"

#include <algorithm>

#include "ProjectFile.h"

namespace tandem {

void ApplyProjectRead(const ProjectRead& read, const std::string& ownFolder,
                      ProjectTarget& target) {
    target.SetFilesPath(read.placement.filesPath.value_or(ownFolder));
    target.SetWindow(PlacementAfter(read.placement, target.Window(), 5));
    ProjectFont font = target.Font();
    if (read.fontName) font.name = *read.fontName;
    // The clamp covers the fallback too, so a target's own out-of-range size is corrected.
    font.size = std::clamp(read.fontSize.value_or(font.size), kMinFontSize, kMaxFontSize);
    font.color = read.fontColor.value_or(font.color);
    target.SetFont(font);
    if (read.pepName) target.SetPEPName(*read.pepName);
    if (read.naplavka) target.SetNaplavka(*read.naplavka);
    for (const auto& [field, value] : read.fields) {
        target.SetFieldValue(field, value.value_or(target.FieldValue(field)));
    }
    target.SetPlan(read.plan);
    target.SetTestPiece(read.piece);
}

}  // namespace tandem
