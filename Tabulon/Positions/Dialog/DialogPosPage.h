// The page "Позиция" of the position dialog: the texts, quantity, length, scale and element of one new position, or of
// several marks edited at once. A text that differs between the edited marks shows "<>" and is never written back.
// The specification list uses the page without a window, only to rewrite the quantities of marks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Tabulon/Positions/AutoPosSettings.h"

struct AttRec;

namespace tabulon {

class CDialogPosTab;
struct CSpecItem;

class CDialogPos : public CGcUiDialog {
public:
    static constexpr int kTemplateId = 256;
    // What the info line shows.
    enum InfoKind { kBaseElement = 0, kItemFile = 1, kMesh = 2, kKonstrLabel = 3, kGroupLabel = 4 };
    enum PageControl {
        kUpperText = 201,
        kLowerText = 202,
        kQuantity = 204,
        kScale = 205,
        kDatabase = 207,
        kLength = 209,
        kClearPosition = 210,
        kKonstrManager = 211,
        kFindPositions = 215,
        kNumberSpin = 243,
        kPiecesAfter = 248,
        kPiecesBefore = 249,
        kLowerPhrases = 271,
        kFieldMenu = 272,
        kInfo = 307,
        kRunningMetres = 311,
        kUpperPhrases = 387,
        kTakeLength = 415,
        kSetAnchor = 416,
        kResetAnchor = 417,
    };
    // Commands of its menus.
    enum MenuCommand {
        kRemoveField = 998,
        kInsertField = 999,
        kUpperUserBase = 1001,
        kUpperDrawingBase = 1201,
        kLowerUserBase = 2001,
        kLowerDrawingBase = 2201,
        kItemRecordBase = 3001,
    };

    explicit CDialogPos(CWnd* parent = nullptr);

    void SetSingleBlock(GcDbObjectId block);
    // Fills the page from the selected blocks. The X scale of the last one; 0 when one could not be read, and then
    // the page edits nothing.
    double LoadFromBlocks(bool keep);
    void OnNumberChanged(bool force);
    void MakeAutoPosNumber(bool keep);
    void ReadInfoText();
    bool IsAutoNumbering() const;
    // The checks before OK; each failure has told the user.
    bool ValidatePage();
    void ExchangeSettings(const SettingsExchange& settings);
    // -1: the dialog stays open.
    int CheckElementColour();
    bool UpdatePosBlock(bool quantitiesOnly);
    // The element of the number, kept in the drawing for the construction. A free position keeps its item texts.
    bool WriteItemRecord(int konstrNumber, GcDbObjectId block);
    // Called by the placement after it wrote a mark.
    bool LinkLengthSource(GcDbObjectId block);
    void ApplyAnchorToBlock(GcDbObjectId block);
    bool IsLengthSourceLinked() const;
    void ReadLengthSourceLink(GcDbObjectId block);
    double TakeObjectLength(GcDbObjectId object, bool flag = false);
    void ApplyObjectColour(GcDbObjectId object);
    void ApplyColorItemKey(std::wstring_view key);
    void AfterElementChosen(int kind, bool keep);
    void ShowElementInfo(int kind, bool showCollapse);
    bool FindItemByNumber(std::wstring_view text, bool keep);
    void UpdateLengthControls();

    // The element, as its base names it.
    std::wstring file;       // FILE: a base, an item file, or the mesh marker
    std::wstring idd;        // IDD: the profile
    std::wstring extra;      // the designation that the base gives with it
    std::wstring steel;      // СТАЛЬ
    std::wstring klass;      // CLASS
    std::wstring anchorKey;  // in place of an element

    std::wstring upperText;  // ПОЗИЦИЯ
    std::wstring lowerText;  // НТЕКСТ
    std::wstring quantityText;
    std::wstring lengthText;
    std::wstring shownLengthText;  // as the edit showed it at OK, which the check may have emptied; the mark keeps it
    std::wstring posNumber;  // the upper text without its qualifier
    std::wstring pitchText;  // ШАГ
    std::wstring infoText;
    double length = 0;  // millimetres
    double scale = 1;
    int runningMetres = 0;  // 1 in running metres; -1 the element has no length
    int quantityMode = 0;   // a PosQuantityMode
    int itemState = 0;      // 1 from an item record; negative: no length per piece
    int colorFlags = 0;     // kLinkedColour: the length source takes the element's colour
    int elementIdFlag = 0;  // the edited mark carries its own element
    bool dynamicBlock = false;
    bool decimalComma = false;

    GcDbObjectId editedBlock;
    GcDbObjectIdArray selectedBlocks;
    GcDbObjectId lengthSource;
    AutoPosSettings autoPos;

    static constexpr int kLinkedColour = 2;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    bool PreTranslateMessage(const MSG& message) override;
    void OnDestroy() override;

private:
    friend class CDialogPosTab;

    CDialogPosTab* Owner() const { return owner_; }
    void LoadDefaults();
    void ReadTexts();
    void LoadDictionaries();
    bool LoadBlock(GcDbObjectId block, bool first, bool keep);
    void RefreshLowerQuantityText();
    void ParseTypedAutoNumber();
    bool CheckDuplicates(bool sameNumber);
    // The element of the page as an item of the drawing.
    CSpecItem PageItem() const;
    void ShowAnchorInfo();

    // The buttons and menus.
    void OnDatabase();
    void OnKonstrManager();
    void OnFindPositions();
    void OnClearPosition();
    void OnUpperDictionary();
    void OnLowerDictionary();
    void OnFieldMenu();
    void InsertQuantityField();
    void RemoveQuantityField();
    void OnTakeLength();
    void OnSetAnchor();
    void OnResetAnchor();
    void OnRunningMetres();
    void StepNumber(bool up);
    void ApplyDictionaryChoice(int id, int base, std::vector<std::wstring>& list, int edit);
    bool EditDictionary(std::vector<std::wstring>& list);
    void SaveDictionaries();
    void TakeItemRecordNumber(GcDbObjectId record);

    std::wstring initialNumber_;
    std::wstring initialFile_;
    std::wstring initialClass_;
    std::wstring lastShownNumber_;
    std::wstring lastPhrase_;
    std::vector<std::wstring> upperPhrases_;
    std::vector<std::wstring> lowerPhrases_;
    std::vector<std::wstring> upperDrawingPhrases_;
    std::vector<std::wstring> lowerDrawingPhrases_;
    GcDbObjectIdArray menuRecords_;
    CDialogPosTab* owner_ = nullptr;
    std::vector<std::unique_ptr<CCoolButton>> buttons_;
    bool parseOnLeave_ = true;
    bool runningMetresFixed_ = false;  // the name of a dynamic block says what its quantity is
    bool numberSetByProgram_ = false;

    // The element last picked from the bases. A number that names no position of the drawing yet keeps it, so
    // that picking the element first and typing the number after does not lose it.
    struct PickedElement {
        std::wstring file, klass, idd, steel, extra;
        int itemState = 0;
        int kind = kBaseElement;
    };
    std::optional<PickedElement> picked_;
};

// Selects the marks of a construction that carry the number; false, having told the user, when there are none.
bool HighlightPosOfKonstr(std::wstring_view number, int konstrNumber);

}  // namespace tabulon
