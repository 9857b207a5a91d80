// "Конструкции и группы": the manager of the drawing's constructions and groups, and the chooser of one or several of
// them. It never touches positions itself: it ends with the code of the button pressed and leaves the choice in
// `resultText`, and its caller selects, marks or assigns the positions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

class GcDbDatabase;

namespace tabulon {

struct KonstrRecord;

class CDialogKonstr : public CDialog {
public:
    static constexpr int kTemplateId = 319;
    enum Kind { kKonstrs = 0, kGroups = 1 };
    enum ChoiceMode { kSingle = 0, kSeveral = 1, kSeveralMarked = 2 };
    // How the dialog ends, besides IDOK ("Закрыть") and IDCANCEL.
    enum EndCode { kToSpecification = 250, kSelect = 265, kAssign = 266, kTakeChoice = 268 };

    explicit CDialogKonstr(CWnd* parent = nullptr);

    // Set before the dialog is run. A preselection that begins with "$" asks for pick mode.
    int kind = kKonstrs;
    int fixedKind = -1;  // -1: the user switches with the tabs
    int choiceMode = kSingle;
    std::wstring resultText;  // in: the preselection; out: the choice
    int chosenNumber = 0;     // of a single choice

    // Runs the specification list on another drawing, whose constructions the user can bring in; its end code.
    int RunSpecList(std::wstring_view drawing, GcDbDatabase* sideDatabase, bool refresh,
                    const std::vector<std::wstring>& numbers = {});
    // Brings in the groups of another drawing that this one lacks; false, having told the user, when it is unreadable.
    bool ImportGroups(std::wstring_view drawing);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;

private:
    std::wstring_view Dictionary() const;
    bool IsPickMode() const;
    void SwitchKind();
    void FillList(std::wstring_view select);
    // The columns after the name.
    void ShowRecord(POSITION row, const KonstrRecord& record);
    void OnSelectRow();
    std::optional<std::wstring> NameFromEdit(std::wstring* konstrPart = nullptr) const;
    std::wstring ColumnTextWithCount() const;
    std::wstring ExtraFromEdits() const;
    bool CheckExtraTexts() const;
    bool CheckColumn() const;
    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnClean();
    void OnImport();
    void OnPhrases();
    void OnFile();
    void OnCurrentFile();
    void EndWithChoice(int code);
    bool CollectChoice();
    void ApplyPreselection();

    CCoolTab tabs_;
    CFListCtrl list_;
    std::map<int, std::wstring> extraByRow_;
    // The name the dialog shows in the item file edit for a product's own file; it is never stored as one.
    std::wstring shownItemFileName_;
    std::wstring itemFile_;  // as the construction's record stores it
};

}  // namespace tabulon
