// The form of the stamp editor, laid out like the printed title block, and the attribute behind each of its edits.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/DialogTemplate.h"

namespace mopc {

enum StampControl {
    kStampOblique = 209,
    kStampWidthFactor = 210,
    kStampHeight = 211,
    kStampSetProperties = 213,
    kStampStyle = 214,
    kStampOrganisation = 292,
};

struct StampField {
    std::wstring tag;
    int control;
    double width;  // of its cell, in the units of the block
    std::wstring text{};
};

extern const DialogTemplate kStampTemplate;

// The suffix ends the tags that exist in two languages.
std::vector<StampField> BuildFieldMap(const std::wstring& languageSuffix);

}  // namespace mopc
