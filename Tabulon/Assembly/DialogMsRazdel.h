// "Разделы спецификации": edits the sections of one specification, or the dictionary of ready-made sections kept in
// the user's settings, from which sections are copied into a specification.
//
//     CDialogMsRazdel dialog(this);
//     dialog.m_strRazdel = definition.sections;
//     dialog.m_strRazdelC = definition.sectionColumns;
//     if (dialog.DoModal() == IDOK) ...   // the texts and the three flags come back
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {

// One row of the dialog.
struct RazdelRow {
    std::wstring name;
    std::wstring numbers;
    std::wstring columns;
    bool take = false;       // "Взять", in the dictionary
    bool isDefault = false;  // drawn bold
};

struct RazdelTexts {
    std::wstring sections;
    std::wstring columns;
    // What is wrong, and in which row; the texts are then kRazdelError.
    std::optional<size_t> faultyRow;
    std::wstring message;
};

struct RazdelFlags {
    bool underline = false;
    bool emptyRow = false;
    bool centre = false;
};

// Writes the rows as the two texts. With `takenOnly` the rows whose "Взять" is off are checked but left out; with
// `withDefault` the name of the default section (the last bold row taken, else the first row) closes the text.
RazdelTexts BuildRazdelTexts(const std::vector<RazdelRow>& rows, const RazdelFlags& flags, bool takenOnly,
                             bool withDefault);

// The built-in dictionary of sections.
inline constexpr std::wstring_view kDefaultSpecSect =
    L"Сборочные единицы/Изделия арматурные|$Изделия закладные|М*,З*,И*$Материалы|0*";

class CDialogMsRazdel : public CDialog {
public:
    static constexpr int kTemplateId = 10022;
    enum Mode { kOneSpecification = 0, kDictionary = 1 };
    enum Control {
        kList = 270,
        kUp = 455,
        kDown = 456,
        kAdd = 229,
        kDelete = 230,
        kDefaultOrSave = 231,
        kFromDictionary = 232,
        kUnderline = 423,
        kEmptyRow = 312,
        kCentre = 209,
    };

    explicit CDialogMsRazdel(CWnd* parent = nullptr);

    int m_nMode = kOneSpecification;
    int m_nForm = 0;  // the form whose columns the column flags stand for
    bool m_bEmptyRow = false;
    bool m_bUnderline = false;
    bool m_bCentre = false;
    std::wstring m_strRazdel;   // the sections text
    std::wstring m_strRazdelC;  // the columns text

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int NameColumn() const { return m_nMode == kDictionary ? 1 : 0; }
    void AddRows(std::wstring_view sections, std::wstring_view columns, bool markDefault);
    std::vector<RazdelRow> ReadRows() const;
    // Shows what is wrong; false then.
    bool BuildTexts(bool takenOnly, std::wstring& sections, std::wstring& columns);
    void OnAdd();
    void OnDefaultOrSave();
    void OnFromDictionary();
    int OnCheckClick(XFList_Notify& notify);
    // The button of a "Столбцы" cell sets its flags in the column-flag dialog.
    int OnColumnsButton(XFList_Notify& notify);

    CFListCtrl m_List;
};

}  // namespace tabulon
