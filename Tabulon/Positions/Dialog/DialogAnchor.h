// "Выбор анкера": the anchors of the drawing, of which the user picks the one a position is tied to.
#pragma once

#include <string>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/AnchorList.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {

class CDialogAnchor : public CDialog {
public:
    static constexpr int kTemplateId = 305;

    explicit CDialogAnchor(CWnd* parent = nullptr);

    std::wstring anchorKey;  // in: the one to select; out: the one chosen

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnListDblClk();

    CFListCtrl list_;
    CAnchorList anchors_{list_};
};

}  // namespace tabulon
