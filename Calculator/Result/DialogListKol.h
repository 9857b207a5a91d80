// The list of named totals, of which the user outputs one or all.
#pragma once

#include "Calculator/Result/DialogSText.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace calculator {

using NamedTotals = std::vector<std::pair<std::wstring, double>>;

class CDialogListKol : public CDialogSText {
public:
    // DoModal gives IDOK for one total, and this for all of them.
    static constexpr int kOutputAll = 3;
    static constexpr int kList = 270;

    CDialogListKol(std::wstring modeKey, NamedTotals totals);

    // Neither scaled nor rounded.
    double ChosenTotal() const { return m_totals[m_chosen].second; }
    // The names, and the values as shown.
    std::vector<std::pair<std::wstring, std::wstring>> Rows() const;

protected:
    CDialogListKol(TemplateRef dialogTemplate, std::wstring modeKey, NamedTotals totals, int nameWidth);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void ShowPreview() override;
    void OnOutputAll();

private:
    // Puts the totals in the order of the rows, which the user may have sorted.
    void TakeRowOrder();

    NamedTotals m_totals;
    int m_nameWidth;
    size_t m_chosen = 0;
    CFListCtrl m_list;
};

}  // namespace calculator
