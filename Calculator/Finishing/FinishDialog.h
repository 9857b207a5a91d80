// What the two dialogs of wall finishes share: the heights of the layers, the factor of lengths, the results, and the
// user's five lists of openings.
#pragma once

#include "Calculator/Finishing/Finish.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/GcUiDialog.h"

class SettingsExchange;

namespace calculator {

inline constexpr std::wstring_view kFinishSection = L"AreaP";

class CFinishDialog : public CGcUiDialog {
public:
    enum SharedControl { kOpenings = 251, kFactor = 252, kDecimals = 253 };
    static constexpr int kHeightEdits[] = {227, 229, 230};
    static constexpr int kResultEdits[kSurfaceCount] = {248, 249, 250, 260, 261, 262};

    static ui::Element OpeningsGroup();

protected:
    CFinishDialog(TemplateRef dialogTemplate, CWnd* parent);

    bool OnInitDialog() override;
    virtual void ExchangeSettings(const SettingsExchange& settings);
    void SaveSettings();

    LayerHeights Heights() const;
    // False, with the message and the focus on the edit, when a height or the factor is too large to count with.
    bool SizesFit();
    void ShowResult(int surface, double area);
    // The selected line of a list; -1, having told the user, when there is none.
    int RequireSelection(int listId) const;
    // Lets the user change the selected line.
    void EditSelectedOpening(int listId);
    std::vector<std::wstring> Records(int listId) const;

private:
    void LoadOpenings(int number);
    void SaveOpenings() const;
    void OnAddOpening();
    void OnDeleteOpening();
    void OnMoveOpening(int step);

    std::wstring listNumber_;
};

}  // namespace calculator
