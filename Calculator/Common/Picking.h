// Picking in the drawing on behalf of a dialog, and the lists of blocks and attributes that the picks feed.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/GcUiDialog.h"

class CComboBox;

namespace calculator {

// Asks again until the picked entity suits. Null when the user cancels.
GcDbObjectId PickFromDialog(CGcUiDialog& dialog, std::wstring_view prompt,
                            const std::function<bool(GcDbObjectId)>& suits = {});

// Three combo boxes of a dialog: a block, and two of its attributes or dynamic properties.
class BlockCombos {
public:
    BlockCombos(CGcUiDialog& dialog, int blockId, std::array<int, 2> attributeIds);

    // Selects that block, or else the first.
    void Fill(std::wstring_view blockName);
    // Lets the user pick the block in the drawing; false when cancelled.
    bool Pick();

private:
    void FillAttributes(GcDbObjectId referenceId = {});
    CComboBox& Blocks() const;

    CGcUiDialog& dialog_;
    int blockId_;
    std::array<int, 2> attributeIds_;
};

}  // namespace calculator
