// The position dialog: the window in which a position mark gets its number, texts, quantity, length, element,
// construction and group, before it is placed and whenever it is edited. Four pages: the position itself, the texts of
// the mark, the colours and weights of leader and texts, and options.
//
// The placement drives it so:
//
//     CDialogPosTab dialog;
//     dialog.multiLeader = jigCanPlaceSeveralLeaders;
//     dialog.SetPositionsToEdit(pickedMarks);   // or SetLengthSource(curve), or nothing for a new mark
//     if (count) dialog.SetQuantity(count);
//     while (dialog.DoModal() == IDOK) {
//         if (dialog.EditedPosition()) break;    // the marks are rewritten already
//         ... drag with dialog.MarkSettings(), commit, then dialog.WriteMarkData(newMark) and
//             dialog.PutPropsToObject(newMark) ...
//     }
//
// After OK the values are read from the public members and from the pages.
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Menu.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Controls/CoolTab.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Tabulon/Marks/PosMarkSettings.h"
#include "Tabulon/Positions/Dialog/DialogPosOpt.h"
#include "Tabulon/Positions/Dialog/DialogPosPage.h"
#include "Tabulon/Positions/Dialog/DialogPosProp.h"
#include "Tabulon/Positions/Dialog/DialogPosVyn.h"

namespace tabulon {

// Cuts the caption of a window at " - " and puts the text behind it.
void SetKonstrCaption(CWnd* window, std::wstring_view text);

// The commands of the construction menu; a construction's own is its number, which is larger.
enum KonstrMenuCommand { kKonstrNotSetCommand = 49999, kKonstrManagerCommand = 50000 };
// "<Конструкция не задана>", the drawing's constructions, "<Менеджер конструкций>".
CMenu MakeKonstrMenu();

class CDialogPosTab : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 257;
    // The ids of the tabs. In settings-only mode the position page is missing, so they differ from the indexes.
    enum PageId { kPositionTab = 0, kTextTab = 1, kPropertiesTab = 2, kOptionsTab = 3 };

    explicit CDialogPosTab(CWnd* parent = nullptr);
    ~CDialogPosTab() override;

    // What the placement hands over before the dialog is run. The first of the marks is the one edited; the page
    // reads them all when the dialog opens, and forgets them if the first is no position.
    void SetPositionsToEdit(const GcDbObjectIdArray& marks);
    // The object whose length the new position takes.
    void SetLengthSource(GcDbObjectId object);
    void SetQuantity(int count);
    // Null for a new position, also after the dialog found that the given object is none.
    GcDbObjectId EditedPosition() const { return page.editedBlock; }

    // Writes the element data, or the item texts of a free position, into the attributes of a mark. Called after OK
    // for a new mark, and by the dialog itself for every edited one.
    void PutPropsToObject(GcDbObjectId mark);
    // What a mark is made from, as the dialog and its pages hold it after OK.
    PosMarkSettings MarkSettings() const;
    // The XData of a mark that the dialog placed or rewrote, the back-link of its length source and its anchor.
    void WriteMarkData(GcDbObjectId mark);
    // Sets an attribute by tag, or adds an invisible one. A visible attribute with one character in front of the tag
    // ("$ДЛИНА") is the user's and keeps its text.
    static void SetObjectAttribute(GcDbObjectId mark, std::wstring_view tag, std::wstring_view value,
                                   bool keepField = false);

    // The caption of any window shows the construction after " - ".
    static void SetCurrentKonstr(int konstrNumber, CWnd* window);
    // Check box 424 of a window tells the group.
    static void UpdateGroupCheck(int groupNumber, CWnd* window);
    // kind 0 construction, 1 group: the constructions dialog in pick mode. Changes the dialog's number.
    void ChooseKonstr(int kind);
    void OnKonstrCommand(int command);
    // The texts of a free position are kept under its number and construction.
    void SaveUSpec();
    void LoadUSpec();
    void SetCollapse(bool collapsed);

    // Fixed before the dialog is run.
    bool settingsOnly = false;  // no position page: OK only stores the pages' settings
    bool multiLeader = false;   // the placement can draw several leaders; button 468 chooses that

    // Read after OK.
    std::wstring layerName;  // beginning with "*": the current layer
    int layerFlag = 1;
    int autoNumber = 0;
    int updatable = 0;
    int konstrNumber = 0;
    int groupNumber = 0;
    // The item texts of a free position.
    std::wstring name;
    std::wstring designation;
    std::wstring mass;
    std::wstring note;

    CDialogPos page;
    CDialogPosVyn textPage;
    CDialogPosProp propertiesPage;
    CDialogPosOpt optionsPage;

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    int CurrentTabId() const;
    void OnTabChanged();
    void OnLayerCheck();
    void OnAutoNumberCheck();
    void OnAutoNumberSettings();
    void OnSaveAsDefault();
    void OnApplyToAll();
    void ShowKonstrMenu();
    void OnGroupCheck();
    void OnPickToEdit();
    void OnBorrowProperties();
    void OnSetForAll();
    void Apply();
    bool PickPosition(std::wstring_view prompt);
    void ShowEditingState();
    void DisableTextAndPropertyTabs();

    CCoolTab tabs_;
    CCoolButton okButton_;
    CCoolButton multiLeaderButton_;
    CCoolButton konstrButton_;
    CCoolButton pickButton_;
    CCoolButton setButton_;
    CCoolButton borrowButton_;
};

}  // namespace tabulon
