// The description of a room, and the way its contour and texts are made. `m_strLayer` is the layer of the block.
#pragma once

#include "Shared/Controls/DialogQuorin.h"

namespace calculator {

class CDialogArchArea : public CDialogQuorin {
public:
    // With a block, the dialog only shows and changes what that block says.
    explicit CDialogArchArea(GcDbObjectId editBlock);

    // The value of an attribute that describes the room; nothing for any other tag.
    std::optional<std::wstring> AttributeValue(std::wstring_view tag) const;

    bool withBlock = true;
    std::wstring blockName;
    bool selectObject = false;
    std::wstring contourLayer;
    std::wstring textLayer;
    bool separateUnderline = true;
    double finishThickness = 0;  // in drawing units
    bool deleteContour = false;
    double crossSize = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    void LoadSettings() override;
    bool OnInitDialog() override;
    bool EndOk() override;

private:
    void LoadTextSettings();

    GcDbObjectId editBlock_;
    std::wstring number_;
    std::wstring name_;
    std::wstring category_;
    bool useful_ = false;
    bool normed_ = false;
    bool living_ = false;
    double scale_ = 1;
};

}  // namespace calculator
