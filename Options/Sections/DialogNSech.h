// The settings of the name of a section. Its number is typed, or taken from a text or an attribute in the drawing.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

class CDialogNSech : public CDialogOtmPlan {
public:
    // The dialog opens with the text of the source, unless that is null.
    explicit CDialogNSech(GcDbObjectId sourceId);

    // "1 - 1", with the code that underlines it.
    std::wstring Name() const { return NameOf(text); }
    // The same as a field that follows the source; empty when none is wanted.
    std::wstring NameAsField() const;

    bool separateLine = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    std::wstring NameOf(const std::wstring& number) const;
    void OnPickObject();
    void TakeFromObject(GcDbObjectId id);
    // Null when the user cancels; anything that has no attributes is its own choice.
    GcDbObjectId ChooseAttribute(GcDbObjectId id);

    GcDbObjectId sourceId_;
    std::wstring fieldCode_;
    bool underline_ = true;
    bool makeField_ = false;
};

}  // namespace options
