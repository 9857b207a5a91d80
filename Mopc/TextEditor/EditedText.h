// What the text editor works on. Each change goes into the drawing at once. Texts here end their lines with line feeds.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Database/ObjectId.h"

class CWnd;

namespace mopc {

// The lines that the user has selected, from 0. Only single-line texts tell lines apart.
struct LineRange {
    size_t first = 0;
    size_t last = SIZE_MAX;

    bool operator==(const LineRange&) const = default;
};

// What the lines have in common.
struct TextValues {
    static constexpr double kDiffers = -1;
    static constexpr double kNotApplicable = 0;

    GcDbObjectId styleId;  // null when it differs
    double height = kNotApplicable;
    double widthFactor = kNotApplicable;
    double spacing = kNotApplicable;
};

class EditedText {
public:
    enum Kind { kLines, kMText, kDimension, kTolerance, kFlag };
    enum Alignment { kByX, kByY, kByFirstLines };

    virtual ~EditedText() = default;

    virtual Kind GetKind() const = 0;
    virtual std::wstring Text() const = 0;
    virtual TextValues Values(LineRange lines) const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    virtual void SetStyle(LineRange lines, GcDbObjectId styleId) = 0;
    virtual void SetHeight(LineRange lines, double height) = 0;

    // The rest is for some kinds only.
    virtual void SetWidthFactor(LineRange, double /*factor*/) {}
    virtual void SetSpacing(LineRange, double /*spacing*/) {}
    virtual void Align(LineRange, Alignment) {}
    virtual std::optional<std::wstring> TextWithoutCodes() const { return {}; }
    virtual std::wstring CaptionSuffix() const { return {}; }
    virtual void EditSettings(CWnd& /*parent*/) {}
    // The editor has closed.
    virtual void Finish() {}
};

// For a multi-line text, a dimension, a tolerance or a leader flag; null for any other object.
std::unique_ptr<EditedText> MakeEditedObject(GcDbObjectId id);

}  // namespace mopc
