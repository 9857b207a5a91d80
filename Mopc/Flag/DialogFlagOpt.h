// The settings of a leader flag, and their dialog. They come from the settings store, or from a flag that is placed.
#pragma once

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/PenControls.h"

namespace mopc {

// The XData codes of the lines in a flag's block.
enum FlagPart { kFlagShelf = 3001, kFlagLeader = 3002, kFlagBarb = 3003 };

// Null when the block has none.
GcDbObjectId FlagTextId(GcDbObjectId blockId);

class CDialogFlagOpt : public CDialogQuorin {
public:
    explicit CDialogFlagOpt(CWnd* parent = nullptr);

    // From then on the dialog shows this flag instead of the stored settings.
    void ReadFlagBlock(GcDbObjectId flag);
    void LoadSettings() override;

    // On paper.
    double gapX = 1;  // from the bend to the text
    double gapY = 1;  // from a shelf to its line of text
    double arrowWidth = 2;
    double arrowLength = 5;
    double scale = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;

private:
    bool showsFlag_ = false;
    PenControls linePen_{kThinLines};
    PenControls textPen_{kTexts};
};

}  // namespace mopc
