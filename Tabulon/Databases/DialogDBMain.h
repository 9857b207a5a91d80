// The browser of the material bases: folder, base, class, element and steel. It runs modally by itself, or as a page
// whose owner calls ApplySelection. The choice is preset and read back through the public members.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/ListBox/CoolListBox.h"
#include "Tabulon/Databases/MaterialBase.h"

namespace tabulon {

class CDialogDBMain : public CDialog {
public:
    static constexpr int kTemplateId = 201;

    explicit CDialogDBMain(CWnd* parent = nullptr);

    // Lists the bases anew and selects the preset choice.
    void Refresh();
    // Takes the choice into the members, and into the row editor's current row when linked; false while it is
    // incomplete.
    bool ApplySelection(bool showMessages);
    // Looks the row editor's element up in its base, without a window, and hands what the base says to the row. An
    // empty class or element is the row's. False, with the mismatch on the row's information line, when the base
    // does not hold it.
    bool PresetSelection(bool setProfile, std::wstring_view className, std::wstring_view element,
                         bool setDesignationAndNote);

    bool alone = false;
    bool linked = true;  // preset from the row editor's current row, and writes the choice into it
    bool steelRequired = true;
    bool noCheck = false;  // ApplySelection takes an incomplete choice too

    std::wstring baseName;  // relative to the folder of the bases
    std::wstring className;
    std::wstring element;
    std::wstring steel;
    std::wstring listingFolder;  // of the bases; Refresh takes it anew

    // Results only.
    double unitMass = 0;  // negative for a mass per piece
    std::wstring mass;
    std::wstring area;
    std::wstring designation;
    std::wstring classKey;  // the profile text of the class, else its name

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    const BaseClass* SelectedClass() const;
    const BaseRow* SelectedRow() const;
    std::wstring GetSubFolderPrefix() const;
    bool IsCableBase() const;
    bool NeedsSteel() const;

    void FillSubFolders();
    void FillBaseList(std::wstring_view selected);
    void FillElementList(std::wstring_view selected);
    void SetEnteredElement(const BaseRow& row);
    void RestoreSelection();
    void ShowCableFields();
    void ShowDesignation();
    void TakeChoice();
    // The element of the row editor's current row, when the page is linked and that row holds a base element.
    std::optional<std::wstring> RowEditorElement() const;
    void ShowRowStatus() const;
    // `row` is null when no element is chosen.
    void SendToRowEditor(const MaterialBase& base, const BaseClass& baseClass, const BaseRow* row,
                         bool setDesignationAndNote, bool setProfile);

    void OnSelChangeSubFolder();
    void OnSelChangeBase();
    void OnSelChangeClass();
    void OnSelChangeElement();
    void OnDblClkElement();
    void OnSteelButton();
    void OnBnClickedOk();
    void RunParamDialog();
    std::optional<std::wstring> RunIniDialog(std::wstring_view section, std::wstring_view text);

    CCoolListBox bases_;
    CCoolListBox classes_;
    CCoolListBox elements_;
    std::shared_ptr<const MaterialBase> base_;
    std::vector<BaseRow> rows_;  // of the selected class, with the entered element in place of a placeholder
};

}  // namespace tabulon
