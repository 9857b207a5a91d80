// The laying types of cable sections, edited in a table, and the settings that are the same for all of them: how
// many decimals cable lengths keep, their rounding up to a last digit of 0 or 5, and whether a cable fills the square
// around its circle. The section dialog stores them.
#pragma once

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {

class CDialogElsectOptions : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 10021;

    explicit CDialogElsectOptions(CWnd* parent = nullptr);

    bool m_bSquare = true;
    bool m_bRound05 = false;
    int m_nDecimals = 0;
    // After OK: the laying types as they are stored.
    std::wstring m_strTypeData;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool GetData() override;

private:
    void OnAdd();
    bool RefuseRow(POSITION row, std::wstring_view message);

    CFListCtrl list_;
};

}  // namespace tabulon
