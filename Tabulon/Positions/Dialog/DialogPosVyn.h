// The page "Настройка текста" of the position dialog: style, heights, oblique, width factor and shelf offsets of the
// texts of a mark. The mark reads them when it is placed; they can be pushed onto every mark of the drawing.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace tabulon {

class CDialogPosVyn : public CDialog {
public:
    static constexpr int kTemplateId = 258;

    explicit CDialogPosVyn(CWnd* parent = nullptr);

    // The style is kept by the drawing alone: a default leaves it as it is.
    void ExchangeSettings(const SettingsExchange& settings);
    // False when a value is refused.
    bool TakeStyleSelection();
    void ApplyStyleValues();
    void ApplyToAllPositions();

    double textHeight = 3;
    double lowerTextHeight = 3;
    double oblique = 0;  // degrees
    double widthFactor = 1;
    GcDbObjectId textStyle;  // null: the current style
    double offsetUp = 1;
    double offsetDown = 1;
    double offsetHorizontal = 0;
    int obliqueByStyle = 0;
    int widthByStyle = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void EnableByStyle();
    void OnHeightLeft();
};

}  // namespace tabulon
