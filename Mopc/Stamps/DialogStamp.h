// The stamp editor. It is modeless: the command waits at its prompt while the user applies changes.
#pragma once

#include "Mopc/Stamps/StampForm.h"
#include "Mopc/Stamps/StampReader.h"
#include "Platform/Windows/GcUiDialog.h"

namespace mopc {

// The ways in which texts are set. What is negative or null stays as it is.
struct StampTextProperties {
    double oblique = -1;  // degrees
    double widthFactor = -1;
    double height = -1;
    GcDbObjectId styleId;

    bool operator==(const StampTextProperties&) const = default;
};

class CDialogStamp : public CGcUiDialog {
public:
    explicit CDialogStamp(StampReader reader);

    bool PreTranslateMessage(const MSG& message) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    bool OnKeepFocus() override { return true; }

private:
    const StampField* FindField(std::wstring_view tag) const;
    void ReadOrgName();
    void WriteOrgName() const;
    void OnApply();
    void OnCtrlDoubleClick();
    // To the attributes of one tag; without a tag, to what the user chooses.
    void ApplyTextProperties(const std::wstring& tag = {});

    StampReader reader_;
    std::vector<StampField> fields_;
    std::wstring organisation_;
    StampTextProperties properties_;
};

}  // namespace mopc
