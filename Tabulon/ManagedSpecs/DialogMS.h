// "Менеджер спецификаций": the user creates, changes, deletes and files the managed specifications of the drawing, and
// asks for a table to be output, updated, rebuilt or selected. The dialog draws nothing itself: it ends with a code
// and a list of keys, and the command that ran it acts on them.
//
//     CDialogMS manager;
//     const int code = manager.DoModal();   // kOutput, kRegenerate, kSelectGroup, kSelectObjects, or IDOK/IDCANCEL
//     Use(manager.m_arrResultIds);
#pragma once

#include <string>
#include <vector>

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"

class GcDbDatabase;

namespace tabulon {

class CDialogMS : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 10017;
    // How the dialog ends, besides IDOK and IDCANCEL.
    enum Result { kOutput = 424, kRegenerate = 431, kSelectGroup = 310, kSelectObjects = 458 };
    enum AreaMode { kWholeDrawing = 0, kFrame = 1, kBoundingObjects = 2, kOtherSpecs = 3 };
    enum Control {
        kGroups = 264,
        kNewSet = 454,
        kDeleteSet = 455,
        kEditSet = 456,
        kSpecs = 270,
        kName = 203,
        kNameFromText = 449,
        kImport = 437,
        kAreaWhole = 253,
        kAreaFrame = 254,
        kFrameText = 445,
        kPickFrame = 446,
        kAreaObjects = 208,
        kObjectsText = 447,
        kSelectObjectsButton = 458,
        kAddObject = 452,
        kPickObject = 448,
        kAreaSpecs = 255,
        kSpecsText = 450,
        kChooseSpecsButton = 457,
        kUseLayers = 246,
        kLayersText = 443,
        kChooseLayers = 444,
        kUseKonstr = 425,
        kKonstrText = 408,
        kChooseKonstr = 451,
        kKind = 247,
        kKindOptions = 378,
        kUpdatable = 426,
        kFlagNamesOrRows = 429,
        kFlagMassOrTakeMass = 430,
        kPreview = 428,
        kKonstrManager = 319,
        kSections = 318,
        kColumns = 317,
        kTitle = 301,
        kPartRowsLabel = 462,
        kPartRows = 463,
        kPartSpacingLabel = 464,
        kPartSpacing = 465,
        kLayer = 245,
        kScaleLabel = 461,
        kScale = 460,
        kUpdateAll = 432,
        kAdd = 229,
        kDelete = 230,
        kChange = 231,
        kSelectButton = 310,
        kRegenerateButton = 431,
        kOutputButton = 424,
    };

    explicit CDialogMS(CWnd* parent = nullptr);

    std::wstring GetCurrentGroupId() const;
    double GetScale() const;
    bool BuildDefinition(SpecDefinition& spec);
    void ShowDefinition(SpecDefinition& spec);
    void ApplyToSelected();
    bool AddDefinition(SpecDefinition& spec);
    void FillGroups();
    void FillSpecList(const std::wstring& groupId, const std::wstring& selectId);
    void FillGroupsAndList();
    void UpdateCurrentSet(int id);
    // The numbers of the constructions of the chosen definitions that the drawing lacks.
    std::vector<std::wstring> CheckImportedKonstr(const SpecList& specs) const;
    void SelectKind(int code);

    // What the caller acts on: keys of definitions, or for kSelectObjects the handles of the bounding objects.
    std::vector<std::wstring> m_arrResultIds;
    int m_nPreview = 0;

    // The values that the controls do not show, carried from the definition shown last.
    std::wstring m_strCurGroupId;
    double m_dScale = 1;
    std::wstring m_strChspec = std::wstring(kDefaultChspec);
    std::wstring m_strSect;
    std::wstring m_strSectC;
    std::wstring m_strOpt;
    std::wstring m_strHandle;
    std::wstring m_strLayer;
    int m_nKindIndex = 0;
    int m_nKindCode = 0;
    int m_nAreaMode = kWholeDrawing;
    int m_bUnderline = 0;
    int m_bCentre = 0;

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void End(int code);
    void BindHandlers();
    void FillKindCombo();
    void OnKindChanged();
    void OnGroupChanged();
    void OnSpecSelected(XFList_Notify& notify);
    void OnAdd();
    void OnDelete();
    void EndWithResult(int code);
    void OnRegenerate();
    void OnUpdateAll();
    void OnSelectObjects();
    void OnPickFrame();
    void OnPickObject(bool append);
    void OnChooseSources();
    void OnChooseLayers();
    void OnChooseKonstr();
    void OnNameFromText();
    void OnKindOptions();
    void OnColumns();
    void OnSections();
    void OnNewSet();
    void OnDeleteSet();
    void OnEditSet();
    void OnImport();
    void SetAreaTexts(int mode, const std::wstring& text);
    bool IsStoredSetSelected() const;
    // The entry of the set selected in the group list; -1, having told the user, for none or a built-in group.
    int SelectedSetEntry(std::wstring_view builtInMessage) const;

    CFListCtrl m_List;
};

}  // namespace tabulon
