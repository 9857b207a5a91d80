// The query of an updatable text: what to count and which objects qualify. The closing button says where to look.
#pragma once

#include "Calculator/Common/CountingDialog.h"
#include "Calculator/Common/Picking.h"
#include "Calculator/Updatable/QuorinField.h"

namespace calculator {

class CDialogFieldText : public CCountingDialog {
public:
    // DoModal gives IDOK when a new region is to be taken, or one of these buttons.
    enum EndCode { kKeepFormat = 267, kOpenSettings = 268, kChooseFormat = 271 };

    // Without a query to edit, the dialog starts from the choices made last in this drawing.
    explicit CDialogFieldText(const std::optional<CQuorinField>& edited);

    CQuorinField m_field;
    bool m_editExisting = false;  // the region goes to other texts, and no text is made

protected:
    // The query made last in this drawing, kept by the drawing alone, before what all counting dialogs keep.
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void Confirm(int scope, int endCode);
    void SelectKind(FieldKind kind);
    void OnPickHatch();
    void OnContent();

    bool m_isEditing;
    BlockCombos m_blocks;
};

}  // namespace calculator
