#include "CliDesign.h"

namespace tandem {

void ApplySets(const CliOptions& options, DesignTexts& design) {
    for (const auto& [name, text] : options.sets) {
        if (const auto field = NumericFieldByName(name)) {
            design.Type(*field, text);
        } else if (name == "Naplavka") {
            if (text != "0" && text != "1") {
                throw UsageError("--set Naplavka='" + text + "': expected 0 or 1");
            }
            design.SetNaplavka(text == "1");
        } else if (name == "PEPName") {
            design.SetPEPName(text);
        } else {
            throw UsageError("--set: unknown field '" + name + "'");
        }
    }
}

}  // namespace tandem
