#pragma once
// What the project and settings files read from and write into: the window's
// place and size, the remembered folder, the sheet's font and the design's
// fields. The window implements it over its widgets, where setting a field
// raises its change as a user's edit does; ProjectState implements it in
// memory for the command line and the tests.

#include <cstdint>
#include <string>

#include "DesignParameters.h"

namespace tandem {

class SettingsTarget {
  public:
    virtual ~SettingsTarget() = default;

    virtual std::string FilesPath() const = 0;
    virtual void SetFilesPath(const std::string& folder) = 0;
    // The window's outer frame in screen pixels.
    virtual int32_t Top() const = 0;
    virtual int32_t Left() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual void SetTop(int32_t top) = 0;
    virtual void SetLeft(int32_t left) = 0;
    virtual void SetWidth(int32_t width) = 0;
    virtual void SetHeight(int32_t height) = 0;
};

class ProjectTarget : public SettingsTarget {
  public:
    virtual std::string FontName() const = 0;
    virtual int32_t FontSize() const = 0;
    virtual int32_t FontColor() const = 0;  // a colour value as the files store it
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(int32_t size) = 0;
    virtual void SetFontColor(int32_t color) = 0;

    virtual std::string PEPName() const = 0;
    virtual void SetPEPName(const std::string& name) = 0;
    virtual bool Naplavka() const = 0;
    virtual void SetNaplavka(bool on) = 0;
    // Reading and setting a numeric field by its rules.
    virtual int32_t FieldValue(NumericField field) const = 0;
    virtual void SetFieldValue(NumericField field, int32_t value) = 0;
};

}  // namespace tandem
