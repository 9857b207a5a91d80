/*
 * Edits the texts, length, quantity and scale of a position mark and ties its number to an element
 * record of the drawing. A typed number runs through OnNumberChanged to FindItemByNumber, which
 * fills the element fields and the info line; choosing an element runs the other way, through
 * AfterElementChosen to MakeAutoPosNumber. infoText tells whether anything stands behind the
 * number, and a negative itemState that the element's length is undecided. ValidatePage brings the
 * controls into the members that UpdatePosBlock and WriteItemRecord store, so it comes before
 * them.
 */
#include "Tabulon/Positions/Dialog/DialogPosPage.h"

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

using namespace ui;

const DialogTemplate kTemplate{
    CDialogPos::kTemplateId, L"Одиночная выноска",
    // The lower edits are as wide as the upper one with its spin, so that the three buttons stand one under another.
    Column{Grid{Row{L"В. текст", Row{Edit(CDialogPos::kUpperText).Chars(22), Spin(CDialogPos::kNumberSpin)},
                    ToolButton(CDialogPos::kUpperPhrases), Space(), L"Кол-во",
                    Row{Edit(CDialogPos::kQuantity).Chars(10), ToolButton(CDialogPos::kFieldMenu)}},
                Row{Label(L"Н. текст").Id(389), Edit(CDialogPos::kLowerText).Chars(22).Grow(),
                    ToolButton(CDialogPos::kLowerPhrases), Space(),
                    Check(CDialogPos::kPiecesAfter, L"шт.").Tip(L"Количество в нижнем тексте, за ним \"шт.\""),
                    Check(CDialogPos::kPiecesBefore).Tip(L"Количество в нижнем тексте, перед ним \"шт.\"")},
                Row{L"Длина", Edit(CDialogPos::kLength).Chars(22).Grow(), ToolButton(CDialogPos::kTakeLength),
                    Check(CDialogPos::kRunningMetres, L"м. п."), L"Масштаб", Edit(CDialogPos::kScale).Chars(10)}},
           Label(CDialogPos::kInfo).Width(420),
           Row{ToolButton(CDialogPos::kDatabase), ToolButton(CDialogPos::kKonstrManager),
               ToolButton(CDialogPos::kFindPositions), ToolButton(CDialogPos::kClearPosition),
               ToolButton(CDialogPos::kSetAnchor), ToolButton(CDialogPos::kResetAnchor), Stretch()}}};

// Bitmap ids for one tool button. The hot id does not follow from the idle one: kDatabase has 217
// and 218, kFindPositions 272 and 271, so both are spelled out.
struct BitmapButton {
    int control;
    int idle;
    int hot;
    const wchar_t* tip;
};
constexpr BitmapButton kBitmapButtons[] = {
    {CDialogPos::kDatabase, 217, 218, L"База данных"},
    {CDialogPos::kKonstrManager, 295, 296, L"Менеджер конструкций"},
    {CDialogPos::kFindPositions, 272, 271, L"Найти позиции"},
    {CDialogPos::kClearPosition, 215, 216, L"Очистить позицию"},
    {CDialogPos::kUpperPhrases, 238, 237, L"Словарь"},
    {CDialogPos::kLowerPhrases, 238, 237, L"Словарь"},
    {CDialogPos::kFieldMenu, 238, 237, L"Операции с полями"},
    {CDialogPos::kTakeLength, 290, 291, L"Снять длину с объекта"},
    {CDialogPos::kSetAnchor, 302, 301, L"Задать анкер"},
    {CDialogPos::kResetAnchor, 304, 303, L"Сброс анкера"},
};

constexpr std::wstring_view kKonstrCaption = L"Конструкция: ";
constexpr std::wstring_view kGroupCaption = L"Группа: ";
constexpr std::wstring_view kAnchorLabel = L"Анкер: ";

// True for a construction, group or anchor label. Such marks have an info text but no element
// record, so CheckDuplicates and WriteItemRecord treat them like an empty info line. The captions
// are therefore part of the logic, not just wording.
bool IsLabelInfo(std::wstring_view info) {
    return info.starts_with(kKonstrCaption) || info.starts_with(kGroupCaption) || info.starts_with(kAnchorLabel);
}

// The number at the start of a text, with "," read as ".".
double LeadingNumber(std::wstring_view text) {
    return SystemUtil::TextToDouble(text);
}

// Folds the next block's value into the common one. Once two differ the result stays mixed: "5",
// "7", "7" gives kMixedValue at the second block and keeps it at the third, because kMixedValue
// differs from "7".
void SetMixed(std::wstring& value, std::wstring_view other) {
    if (value != other) value = kMixedValue;
}

// Compares only the number part of ПОЗИЦИЯ and stops at the first match, so a number that is not
// in use costs a pass over all the blocks that fit the filter.
bool IsNumberUsedInDrawing(std::wstring_view number) {
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfName, L"qnBlockPos*"}}))
        if (SplitPosNumber(BlockUtil::GetAttributeText(id, L"ПОЗИЦИЯ")).number == number) return true;
    return false;
}

// A quantity that a field of the calculator shows.
bool IsQuantityField(GcDbObjectId block) {
    const auto quantity = BlockUtil::GetAttributeData(block, L"КОЛИЧЕСТВО");
    return quantity && !CDrawEntity::GetXData(quantity->id, kFieldApp).empty();
}

std::wstring ReadAnchorFromCalcProp(GcDbObjectId block) {
    const auto property = CAnchorUtil::ReadCalcPropXData(block);
    return property ? property->key : std::wstring();
}

}  // namespace

// A text set by code raises the same change events as typing, so a handler that writes to an edit
// can start another one: a new length may renumber the mark, and a new number looks up its
// element.
CDialogPos::CDialogPos(CWnd* parent) : CGcUiDialog(kTemplate, parent) {
    OnChange(kUpperText, [this] { OnNumberChanged(false); });
    OnChange(kQuantity, [this] {
        quantityText = GetDlgItemText(kQuantity);
        RefreshLowerQuantityText();
    });
    OnChange(kLength, [this] { MakeAutoPosNumber(true); });
    OnFocusLost(kUpperText, [this] {
        if (parseOnLeave_ && SplitPosNumber(GetDlgItemText(kUpperText)).number != lastShownNumber_)
            ParseTypedAutoNumber();
    });
    OnClick(kPiecesAfter, [this] {
        if (IsDlgButtonChecked(kPiecesAfter)) CheckDlgButton(kPiecesBefore, 0);
        RefreshLowerQuantityText();
        UpdateLengthControls();
    });
    OnClick(kPiecesBefore, [this] {
        if (IsDlgButtonChecked(kPiecesBefore)) CheckDlgButton(kPiecesAfter, 0);
        RefreshLowerQuantityText();
        UpdateLengthControls();
    });
    OnClick(kDatabase, &CDialogPos::OnDatabase);
    OnClick(kKonstrManager, &CDialogPos::OnKonstrManager);
    OnClick(kFindPositions, &CDialogPos::OnFindPositions);
    OnClick(kClearPosition, &CDialogPos::OnClearPosition);
    OnClick(kUpperPhrases, &CDialogPos::OnUpperDictionary);
    OnClick(kLowerPhrases, &CDialogPos::OnLowerDictionary);
    OnClick(kFieldMenu, &CDialogPos::OnFieldMenu);
    OnClick(kTakeLength, &CDialogPos::OnTakeLength);
    OnClick(kSetAnchor, &CDialogPos::OnSetAnchor);
    OnClick(kResetAnchor, &CDialogPos::OnResetAnchor);
    OnClick(kRunningMetres, &CDialogPos::OnRunningMetres);
    OnNotification<NMUPDOWN>(kNumberSpin, UDN_DELTAPOS, [this](NMUPDOWN& change) {
        StepNumber(change.iDelta < 0);
        return 1;  // the spin keeps no value of its own
    });
}

void CDialogPos::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kQuantity, quantityText);
    DDX_Text(dx, kLength, lengthText);
    DDX_Text(dx, kUpperText, upperText);
    DDX_Text(dx, kLowerText, lowerText);
    // runningMetres has three states and the box two: 1 shows as checked, 0 and -1 as clear. On
    // saving, -1 (length undecided) is left alone; otherwise the clear box would turn it into 0, a
    // settled answer.
    int metres = runningMetres == 1;
    DDX_Check(dx, kRunningMetres, metres);
    if (dx.IsSaving() && runningMetres != -1) runningMetres = metres;
    // The scale of marks that are edited is theirs; it is only shown.
    if (!dx.IsSaving() || (dx.Control(kScale) && dx.Control(kScale)->IsWindowEnabled())) DDX_Text(dx, kScale, scale);
}

// The order matters. autoPos is loaded early because LoadDefaults formats the length and makes the
// number with it. LoadFromBlocks and LoadDefaults come after the base call, since they set boxes
// and texts directly and need the controls to be ready.
bool CDialogPos::OnInitDialog() {
    decimalComma = false;
    ReloadGlobalSettings();
    autoPos = LoadAutoPosSettings();
    LoadDictionaries();
    CGcUiDialog::OnInitDialog();
    SetDlgItemText(kInfo, L"");
    if (owner_) owner_->ShowDlgItem(kCollapseButton, true);
    if (editedBlock) {
        LoadFromBlocks(false);
        // ValidatePage compares with this and skips the search for duplicates while an edited mark
        // keeps its number.
        initialNumber_ = posNumber;
    } else {
        LoadDefaults();
    }
    EnableDlgItem(kScale, !editedBlock);
    ShowDlgItem(kFieldMenu, !editedBlock.isNull());
    initialFile_ = file;
    initialClass_ = klass;
    for (const BitmapButton& spec : kBitmapButtons) {
        auto button = std::make_unique<CCoolButton>();
        if (!button->SubclassDlgItem(spec.control, *this)) continue;
        SetupBitmapButton(*button, spec.hot, spec.idle, spec.tip, true);
        buttons_.push_back(std::move(button));
    }
    const bool hasAnchors = !CAnchorUtil::ReadAnchors().empty();
    ShowDlgItem({kSetAnchor, kResetAnchor}, hasAnchors);
    if (hasAnchors) ShowAnchorInfo();
    return true;
}

void CDialogPos::OnDestroy() {
    CDrawEntity::UnhighlightEntity(editedBlock);
    buttons_.clear();
    CGcUiDialog::OnDestroy();
}

// Fills the page for a new mark in layers: the settings of the last mark, then the element stored
// under its number, then the length of lengthSource. A later layer overrides an earlier one, so a
// measured length wins over the element's stored one.
void CDialogPos::LoadDefaults() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    decimalComma = CDrawEntity::GetSettingInt(kGeneralSection, L"bZap", 0) != 0;
    CheckDlgButton(kPiecesAfter, quantityMode == kQuantityThenUnit);
    CheckDlgButton(kPiecesBefore, quantityMode == kUnitThenQuantity);
    bool found = false;
    if (!upperText.empty()) found = FindItemByNumber(upperText, false);
    EnableDlgItem(kClearPosition, found);
    UpdateData(false);
    RefreshLowerQuantityText();
    if (lengthSource) {
        length = TakeObjectLength(lengthSource);
        ApplyObjectColour(lengthSource);
        lengthText = FormatTakenLength(length, autoPos);
        // The length has to be in the edit before the number is made: MakeAutoPosNumber reads it
        // from there once the window exists.
        SetDlgItemText(kLength, lengthText);
        MakeAutoPosNumber(true);
    }
    UpdateLengthControls();
}

void CDialogPos::SetSingleBlock(GcDbObjectId block) {
    editedBlock = block;
    selectedBlocks = {block};
}

// Loads all selected marks or none: one unreadable block clears the selection and returns 0. Texts
// that differ between marks become mixed, while the scale ends up as the last block's, which is
// also the result. An empty selection gives 0 too.
double CDialogPos::LoadFromBlocks(bool keep) {
    double lastScale = 0;
    const GcDbObjectIdArray blocks = selectedBlocks;
    for (size_t index = 0; index < blocks.size(); ++index) {
        editedBlock = blocks[index];
        if (!LoadBlock(editedBlock, index == 0, keep)) {
            editedBlock = {};
            selectedBlocks.clear();
            return 0;
        }
        lastScale = std::abs(Peek<GcDbBlockReference>(editedBlock)->scaleFactors().sx);
    }
    if (!blocks.empty()) editedBlock = blocks.front();
    if (GetSafeHwnd()) UpdateData(false);
    return lastScale;
}

// Reads one mark into the page. With `keep` the first block leaves the texts on the page alone,
// because the user is typing a new number and only the element data are wanted. An item stored
// under the mark's number comes first; the mark's own record fills the element fields only when
// the lookup fails.
bool CDialogPos::LoadBlock(GcDbObjectId block, bool first, bool keep) {
    const std::wstring name = BlockUtil::GetBlockName(block);
    const auto* reference = Peek<GcDbBlockReference>(block);
    if (!reference) return false;
    dynamicBlock = GcDbDynBlockReference(block).isDynamicBlock();
    if (dynamicBlock) {
        // Both names are exactly 12 characters long, so the head is enough to tell them:
        // "qnBlockPos-L" means running metres, "qnBlockPos-K" means none. As the name decides, the
        // box is disabled and the record's flag is passed over below.
        const std::wstring head = name.substr(0, std::min<size_t>(12, name.size()));
        if (EqualsNoCase(head, L"qnBlockPos-L") || EqualsNoCase(head, L"qnBlockPos-K")) {
            runningMetres = EqualsNoCase(head, L"qnBlockPos-L");
            CheckDlgButton(kRunningMetres, runningMetres);
            EnableDlgItem(kRunningMetres, false);
            runningMetresFixed_ = true;
        }
    }
    ReadOptions options;
    options.highlight = true;
    std::optional<AttRec> record = ReadPosRecord(block, options);
    if (!record) return false;
    ReadLengthSourceLink(block);
    if (owner_) {
        owner_->autoNumber = record->AutoNumber;
        owner_->updatable = record->Updatable != 0;
        owner_->CheckDlgButton(248, owner_->autoNumber);
        owner_->CheckDlgButton(423, owner_->updatable);
    }
    if (first && !keep) {
        upperText = record->PosRaw;
        lowerText = record->LowerText;
        quantityText = record->Kol;
        pitchText = record->Step;
        // The length that the page had, for a new mark, is not this mark's: its own comes from its record below.
        lengthText.clear();
    } else if (!first) {
        SetMixed(upperText, record->PosRaw);
        SetMixed(lowerText, record->LowerText);
        SetMixed(quantityText, record->Kol);
        SetMixed(pitchText, record->Step);
    }
    posNumber = SplitPosNumber(upperText).number;
    quantityMode = kQuantityHidden;
    // Has to be set before FindItemByNumber runs below: with `keep` true there, a length text that
    // is not empty wins over the length of the stored item.
    if (record->LengthFromXData) lengthText = record->Length;
    const PosXData xdata = PosXData::Read(block);
    quantityMode = xdata.code;
    CheckDlgButton(kPiecesAfter, quantityMode == kQuantityThenUnit);
    CheckDlgButton(kPiecesBefore, quantityMode == kUnitThenQuantity);
    SetDlgItemReadOnly(kQuantity, IsQuantityField(block));
    scale = std::abs(reference->scaleFactors().sx);

    const bool found = FindItemByNumber(SplitPosNumber(record->PosRaw).number, true);
    EnableDlgItem(kClearPosition, found);
    if (!found) {
        // A mark with the attribute *IDD names its element itself. Without it, and under `keep`,
        // the page's element data go into the record, so that the assignments below give them back
        // instead of what was read from the mark.
        const bool hasElementId = !BlockUtil::GetAttributeData(block, L"*IDD").value_or(FoundAttribute{}).id.isNull();
        if (hasElementId) {
            elementIdFlag = 1;
        } else if (keep) {
            record->Idd = idd;
            record->Class = klass;
            record->DbFile = file;
            record->Steel = steel;
            record->RunningMetres = runningMetres == 1;
            record->Length = SystemUtil::DoubleToText(length);
        }
        if (owner_) {
            owner_->name = record->Name;
            owner_->designation = record->Designation;
            owner_->mass = record->Mass;
            owner_->note = record->Note;
        }
        // Three sources in turn: the block's name, a multiplier in the length, then the record's
        // flag. A multiplier rules out running metres but leaves lengthText as it is, which is why
        // the length is then taken from the record's text.
        if (runningMetresFixed_) {
            // The name of the block has said it.
        } else if (FindKolMultiplier(record->Length) > 0) {
            runningMetres = 0;
        } else if (record->RunningMetres) {
            runningMetres = 1;
            lengthText.clear();
        } else {
            runningMetres = 0;
            lengthText = record->Length;
        }
        length = LeadingNumber(FindKolMultiplier(record->Length) > 0 ? record->Length : lengthText);
        CheckDlgButton(kRunningMetres, runningMetres == 1);
        OnRunningMetres();
        idd = hasElementId && IsDrawingFile(record->ItemFile) ? record->ItemIdd : record->Idd;
        klass = record->Class;
        file = record->DbFile.empty() ? record->ItemFile : record->DbFile;
        steel = record->Steel;
        if (!hasElementId) {
            anchorKey = ReadAnchorFromCalcProp(block);
        } else if (IsDrawingFile(file)) {
            length = 0;
            ShowElementInfo(kItemFile, true);
        } else {
            ShowElementInfo(kBaseElement, true);
        }
        if (owner_ && owner_->GetSafeHwnd()) owner_->UpdateData(false);
    }
    // A dynamic block has the last word through its own attributes. ДЛИНА* is tried when ДЛИНА
    // reads as 0. In running metres the quantity is a total, taken from ВСЕГО or, if that is
    // empty, from КОЛИЧЕСТВО*; UpdatePosBlock writes it back to ВСЕГО.
    if (dynamicBlock) {
        if (runningMetres == 0) {
            std::wstring text = BlockUtil::GetAttributeText(block, L"ДЛИНА");
            if (LeadingNumber(text) == 0) text = BlockUtil::GetAttributeText(block, L"ДЛИНА*");
            if (!text.empty()) {
                lengthText = text;
                length = LeadingNumber(text);
            }
        }
        if (quantityText.empty()) {
            const std::wstring bars = CalcBarsByPitch(*record, runningMetres == 1);
            if (!bars.empty()) quantityText = bars;
        }
        if (runningMetres == 1) {
            std::wstring total = BlockUtil::GetAttributeText(block, L"ВСЕГО");
            if (total.empty()) total = BlockUtil::GetAttributeText(block, L"КОЛИЧЕСТВО*");
            quantityText = total;
        }
    }
    return true;
}

// Only the texts: a scale that is being typed is not refused meanwhile.
void CDialogPos::ReadTexts() {
    if (!GetSafeHwnd()) return;
    upperText = GetDlgItemText(kUpperText);
    lowerText = GetDlgItemText(kLowerText);
    quantityText = GetDlgItemText(kQuantity);
    lengthText = GetDlgItemText(kLength);
}

bool CDialogPos::IsAutoNumbering() const {
    if (!owner_) return false;
    return owner_->GetSafeHwnd() ? owner_->IsDlgButtonChecked(248) != 0 : owner_->autoNumber != 0;
}

void CDialogPos::ReadInfoText() {
    infoText = GetDlgItemText(kInfo);
}

// A known number takes over the data stored for it. An unknown one falls back in order: a single
// edited mark reloads its own data, else the element in picked_ comes back, else the position
// becomes free. With automatic numbering on, an unknown number leaves the element alone, because
// there the number is made from the element. `force` skips the fallback.
void CDialogPos::OnNumberChanged(bool force) {
    // MakeAutoPosNumber sets this flag: its own write to the edit arrives here, and a lookup could
    // replace the very element from which the number was just made.
    if (numberSetByProgram_ && IsAutoNumbering()) {
        numberSetByProgram_ = false;
        return;
    }
    ReadTexts();
    const bool found = FindItemByNumber(upperText, false);
    EnableDlgItem(kClearPosition, found || force);
    if (found || force) {
        UpdateData(false);
    } else if (!IsAutoNumbering()) {
        if (selectedBlocks.size() == 1 && editedBlock) {
            lengthText.clear();
            LoadFromBlocks(true);
        } else if (picked_) {
            file = picked_->file;
            klass = picked_->klass;
            idd = picked_->idd;
            steel = picked_->steel;
            extra = picked_->extra;
            itemState = picked_->itemState;
            ShowElementInfo(picked_->kind, false);
            UpdateLengthControls();
        } else {
            // An empty infoText is what marks a free position: CheckDuplicates lets it pass and
            // WriteItemRecord writes no element record for it.
            SetDlgItemText(kInfo, L"");
            infoText.clear();
            itemState = 0;
            UpdateLengthControls();
            // An element's number may have hidden the button; the own texts of a free position stay within reach,
            // and the dialog keeps the size that the user gave it.
            if (owner_) owner_->ShowDlgItem(kCollapseButton, true);
        }
    }
    numberSetByProgram_ = false;
}

// Looks for an element item of the owner's konstrNumber, then for a construction, then for a
// group; the first hit wins. `keep` protects a length text already on the page. A construction or
// group returns true without touching idd, file or length, so true does not prove that an element
// was found.
bool CDialogPos::FindItemByNumber(std::wstring_view text, bool keep) {
    posNumber = SplitPosNumber(text).number;
    const int konstr = owner_ ? owner_->konstrNumber : 0;
    if (const auto item = CSpecItem::ReadByKey(posNumber, konstr)) {
        idd = item->Idd;
        file = item->DbFile;
        klass = item->Class;
        steel = item->Steel;
        extra = item->ClassAlt;
        itemState = 1;
        if (lengthText.empty() || !keep) {
            length = item->Length;
            // Two stored lengths are markers, not sizes: kUndecidedLength gives length 0 and
            // itemState -1, kInRunningMetres gives length 0 and, further down, runningMetres 1.
            // Either way the edit is left empty instead of showing the marker.
            if (item->Length == CSpecItem::kUndecidedLength) {
                length = 0;
                itemState = -1;
            } else if (item->Length == CSpecItem::kInRunningMetres) {
                length = 0;
            }
            lengthText = length == 0 ? std::wstring() : SystemUtil::DoubleToText(length);
            SetDlgItemText(kLength, lengthText);
        } else {
            runningMetres = 0;
            // The kept text now stands for the length; ValidatePage works the number out of it
            // again.
            length = 0;
        }
        runningMetres = item->Length == CSpecItem::kInRunningMetres;
        if (EqualsNoCase(file, gMeshFileMarker)) {
            length = 0;
            ShowElementInfo(kMesh, false);
        } else if (IsDrawingFile(file)) {
            length = 0;
            ShowElementInfo(kItemFile, false);
        } else {
            ShowElementInfo(kBaseElement, false);
        }
        CheckDlgButton(kRunningMetres, runningMetres == 1);
        UpdateLengthControls();
        return true;
    }
    if (posNumber.empty()) {
        // nothing to look for
    } else if (FindKonstrNumber(posNumber, kKonstrDict) != kNoKonstr) {
        ShowElementInfo(kKonstrLabel, false);
        return true;
    } else if (FindKonstrNumber(posNumber, kGroupDict) != kNoKonstr) {
        ShowElementInfo(kGroupLabel, false);
        return true;
    }
    if (owner_) owner_->LoadUSpec();
    UpdateLengthControls();
    return false;
}

void CDialogPos::RefreshLowerQuantityText() {
    const bool after = IsDlgButtonChecked(kPiecesAfter) != 0;
    const bool before = IsDlgButtonChecked(kPiecesBefore) != 0;
    const std::wstring quantity = GetDlgItemText(kQuantity);
    const auto quantityText = [&](int mode) { return FormatKolText(quantity, mode, gMassPrecision.comma); };
    if (after || before) return SetDlgItemText(kLowerText, quantityText(after ? kQuantityThenUnit : kUnitThenQuantity));
    if (!GetSafeHwnd() || !GetDlgItem(kPiecesAfter)) return;
    // Only the quantity that the boxes wrote goes; a lower text of the user's own stays as typed.
    const std::wstring lower = GetDlgItemText(kLowerText);
    if (lower == quantityText(kQuantityThenUnit) || lower == quantityText(kUnitThenQuantity))
        SetDlgItemText(kLowerText, L"");
}

// An item of undecided length, or one whose file is not a main database file, takes no length. For
// the rest, the length edit and the running metres box exclude each other. The lower text is
// read-only while a box writes the quantity into it.
void CDialogPos::UpdateLengthControls() {
    bool lengthless = itemState < 0;
    if (itemState >= 0) {
        EnableDlgItem(kRunningMetres, !runningMetresFixed_);
        lengthless = !IsMainDbFile(file);
    }
    if (lengthless) {
        EnableDlgItem(kLength, false);
    } else {
        const bool metres = IsDlgButtonChecked(kRunningMetres) != 0;
        EnableDlgItem(kLength, !metres);
        ShowDlgItem(kTakeLength, !metres);
    }
    SetDlgItemReadOnly(kLowerText, IsDlgButtonChecked(kPiecesAfter) || IsDlgButtonChecked(kPiecesBefore));
}

void CDialogPos::MakeAutoPosNumber(bool keep) {
    if (!IsAutoNumbering()) {
        numberSetByProgram_ = false;
        return;
    }
    const AutoPosInput input{.profile = idd,
                             .length = GetSafeHwnd() ? GetDlgItemText(kLength) : lengthText,
                             .currentText = GetSafeHwnd() ? GetDlgItemText(kUpperText) : upperText,
                             .pitch = pitchText,
                             .keepAround = keep};
    // The qualifier is needed: inside the member function the plain name would find the member
    // itself. An empty result leaves the number as it is.
    const std::wstring number = tabulon::MakeAutoPosNumber(input, autoPos);
    if (number.empty()) return;
    // Set before the write, not after: SetDlgItemText raises the change event while it runs, and
    // OnNumberChanged must already see the flag.
    numberSetByProgram_ = true;
    upperText = number;
    posNumber = SplitPosNumber(number).number;
    SetDlgItemText(kUpperText, number);
}

// The way back from a typed automatic number to its element. The number is split into profile and
// length, and the profile is looked up in the file and class of the base element shown last. A
// number that lacks either part changes nothing.
void CDialogPos::ParseTypedAutoNumber() {
    if (!IsAutoNumbering() || !IsMainDbFile(initialFile_)) return;
    const AutoNumberParts parts = SplitAutoNumber(GetDlgItemText(kUpperText), autoPos);
    if (parts.profile.empty() || parts.length.empty()) return;
    if (!initialFile_.empty()) file = initialFile_;
    if (!initialClass_.empty()) klass = initialClass_;
    // Off until the end, since the database dialog can take the focus from the edit and start a
    // second parse inside this one.
    parseOnLeave_ = false;
    SetDlgItemText(kLength, parts.length);
    CDialogDB database(this);
    DbChoice choice{.file = file, .className = klass, .element = parts.profile, .steel = steel};
    if (SelectDbElement(database, choice, false) == kDbChosen) {
        posNumber = SplitPosNumber(GetDlgItemText(kUpperText)).number;
        idd = parts.profile;
        file = choice.file;
        klass = choice.className;
        steel = choice.steel;
        itemState = choice.massKind;
        extra = choice.designation;
        AfterElementChosen(database.currentPage, true);
    }
    parseOnLeave_ = true;
}

// Sets the info line and infoText together, as later checks go by infoText. A base element is also
// remembered by number, file and class, which ParseTypedAutoNumber and its trigger rely on.
// Without `showCollapse` the owner is collapsed and its button hidden, in that order.
void CDialogPos::ShowElementInfo(int kind, bool showCollapse) {
    std::wstring text;
    switch (kind) {
        case kBaseElement:
            text = file + std::wstring(gTextSeparator) + klass + std::wstring(gTextSeparator) + idd;
            if (!steel.empty()) text += L" (" + steel + L")";
            lastShownNumber_ = posNumber;
            initialFile_ = file;
            initialClass_ = klass;
            break;
        case kItemFile: text = GetItemFileDisplayName(file) + std::wstring(gTextSeparator) + idd; break;
        case kMesh: text = L"Сетка по " + CDrawEntity::GetSetkaGost(); break;
        case kKonstrLabel:
            text = std::wstring(kKonstrCaption) + ReadKonstrRecord(FindKonstrNumber(posNumber), kKonstrDict).name;
            break;
        case kGroupLabel:
            text = std::wstring(kGroupCaption) +
                   ReadKonstrRecord(FindKonstrNumber(posNumber, kGroupDict), kGroupDict, false).name;
            break;
    }
    SetDlgItemText(kInfo, text);
    infoText = text;
    if (!owner_) return;
    if (showCollapse) {
        owner_->ShowDlgItem(kCollapseButton, true);
    } else {
        owner_->SetCollapse(true);
        owner_->ShowDlgItem(kCollapseButton, false);
    }
}

void CDialogPos::AfterElementChosen(int kind, bool keep) {
    // A mesh or an item is counted by the piece: a length left from the element before would go into the mark and
    // its record unseen, and multiply the piece's mass wherever the mark is counted.
    if (kind == kMesh || kind == kItemFile) {
        length = 0;
        lengthText.clear();
        if (GetSafeHwnd()) SetDlgItemText(kLength, L"");
    }
    ShowElementInfo(kind, false);
    UpdateLengthControls();
    MakeAutoPosNumber(keep);
}

bool CDialogPos::ValidatePage() {
    // A scale that is no number has been refused by the exchange; the one before must not take its place.
    if (GetSafeHwnd() && !UpdateData()) return false;
    // Worked out again from the upper text: loading several marks can leave posNumber at the last
    // one's number while the text itself is mixed.
    posNumber = SplitPosNumber(upperText).number;
    if (posNumber.empty()) return Refuse(L"Не задана позиция.");
    ReadInfoText();
    // Spaces at the ends are refused only when something stands behind the number; a free position
    // may have them. front() and back() rely on the check for an empty number above.
    if (!infoText.empty() && (IsSpace(posNumber.front()) || IsSpace(posNumber.back())))
        return Refuse(L"В конце либо в начале наименования позиции имеются пробелы, что недопустимо.");
    if (!editedBlock && scale <= 0) return Refuse(L"Масштаб должен быть положительным.");
    lengthText = Replace(lengthText, L",", L".");  // the stored text takes a point, whatever was typed
    // Kept before lengthText may be cleared. A plain "1250,5" becomes "1250.5" here, gives length
    // 1250.5 and ends with lengthText empty. With a multiplier the text stays and length is 0;
    // with an operator the text stays and length is its value. A lengthText that is not empty
    // after this is therefore an expression.
    shownLengthText = lengthText;
    length = LeadingNumber(lengthText);
    if (FindKolMultiplier(lengthText) > 0) {
        length = 0;
    } else if (FindKolOperator(lengthText) > 0) {
        length = EvalExpression(lengthText, true);
    } else {
        lengthText.clear();
    }
    if (itemState < 0) runningMetres = -1;
    quantityMode = IsDlgButtonChecked(kPiecesBefore)  ? kUnitThenQuantity
                   : IsDlgButtonChecked(kPiecesAfter) ? kQuantityThenUnit
                                                      : kQuantityHidden;
    if (!editedBlock || posNumber != initialNumber_) {
        if (!CheckDuplicates(true) || !CheckDuplicates(false)) return false;
    }
    return true;
}

// Built from the members, not the controls, so length and runningMetres have to be settled by
// ValidatePage first.
CSpecItem CDialogPos::PageItem() const {
    CSpecItem item;
    item.Key = posNumber;
    item.Idd = idd;
    item.DbFile = file;
    item.Class = klass;
    item.Steel = steel;
    item.ClassAlt = extra;
    item.SetLength(length, runningMetres);
    return item;
}

// False means stop: the user does not want to go on.
bool CDialogPos::CheckDuplicates(bool sameNumber) {
    // Two questions share this start: whether the number already has other parameters
    // (`sameNumber`), and whether other numbers have the same ones. Neither is asked for a mark
    // without an element, nor when the stored item already equals the page's.
    if (infoText.empty() || IsLabelInfo(infoText)) return true;
    const int konstr = owner_ ? owner_->konstrNumber : 0;
    const CSpecItem item = PageItem();
    const auto stored = CSpecItem::ReadByKey(posNumber, konstr);
    if (stored && stored->IsSameParams(item)) return true;
    if (sameNumber) {
        if (!stored) return true;
        // A stored number that no mark in the drawing uses may take new parameters without a
        // question.
        if (!IsNumberUsedInDrawing(posNumber)) return true;
        return MessageBox(L"В базе чертежа уже заданы параметры для позиции " + posNumber +
                              L".\nПродолжить работу и задать новые параметры?",
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    const double tolerance = owner_ ? owner_->optionsPage.lengthTolerance : 0;
    const std::vector<std::wstring> similar = item.FindSimilar(konstr, tolerance);
    if (similar.empty()) return true;
    std::wstring message = similar.size() == 1 ? L"Найдена позиция с идентичными параметрами:"
                                               : L"Найдены позиции с идентичными параметрами:";
    for (const std::wstring& entry : similar) message += L"\nпоз. " + entry;
    message += L"\nПродолжить добавление/изменение позиции?";
    return MessageBox(message, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// What the last mark had, kept by the drawing alone; a value it lacks stays as the page has it. The quantity is kept
// twice, as typed and as its leading number, which is all that older drawings have. A mark keeps its own scale, so the
// scale is stored only for a new one.
void CDialogPos::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    if (settings.IsLoading()) {
        scale = CDrawEntity::GetQuorinScale();
        // A quantity already on the page is not replaced. The number is read first because it
        // serves as the default of the text: a drawing with KOL_VYN 4 and no KOL_VYNS gives the
        // text of 4, one with neither gives an empty text.
        if (quantityText.empty()) {
            double number = kNotSet;
            settings.Value(L"KOL_VYN", number, kNotSet);
            settings.Value(L"KOL_VYNS", quantityText, number == kNotSet ? L"" : SystemUtil::DoubleToText(number));
        }
    } else {
        if (!editedBlock) CDrawEntity::SetQuorinScale(scale);
        double number = LeadingNumber(quantityText);
        settings.Value(L"KOL_VYN", number, 0.0);
        settings.Value(L"KOL_VYNS", quantityText);  // "<>" is never stored
    }
    settings.Value(L"TXTTOP_VYN", upperText, upperText);
    settings.Value(L"TXTBOT_VYN", lowerText, lowerText);
    settings.Value(L"TXTBOT_KOL", quantityMode, quantityMode);
}

// A mark keeps its own scale factors: the scale is only asked for a new one.
bool CDialogPos::UpdatePosBlock(bool quantitiesOnly) {
    const std::wstring name = BlockUtil::GetBlockName(editedBlock);
    auto block = Open<GcDbBlockReference>(editedBlock, kForWrite);
    if (!block) return false;
    const bool dynamic = GcDbDynBlockReference(editedBlock).isDynamicBlock();
    const bool metres = runningMetres == 1;
    const GcDbObjectId layerZero = CDrawEntity::GetLayerId(L"0");
    // Layer 0 is unlocked while the attributes are written and locked again only if it was locked
    // before. No return stands between the two steps; one added there would leave the user's layer
    // unlocked.
    const bool zeroLocked = CDrawEntity::IsLayerLocked(layerZero);
    if (zeroLocked) CDrawEntity::SetLayerLocked(layerZero, false);
    const bool lockAttributes =
        owner_ ? owner_->optionsPage.lockAttributes != 0 : CDrawEntity::GetSettingInt(L"Position", L"LATT_VYN", 1) != 0;
    for (const GcDbObjectId id : block->attributeIds()) {
        auto attribute = Open<GcDbAttribute>(id, kForWrite);
        if (!attribute) continue;
        const std::wstring tag = attribute->tag();
        // A mixed value means that the differing texts of several marks were left alone, so the
        // mark keeps its own.
        const auto write = [&](std::wstring_view value, bool keepField) {
            if (value != kMixedValue) BlockUtil::SetAttributeText(*attribute, value, keepField);
        };
        if (tag == L"ПОЗИЦИЯ" && !quantitiesOnly) write(upperText, false);
        // Written for quantitiesOnly as well, because the lower text may hold the quantity.
        if (tag == L"НТЕКСТ") write(lowerText, false);
        // For a dynamic block in running metres the quantity is a total and goes to ВСЕГО;
        // otherwise it goes to КОЛИЧЕСТВО. LoadBlock reads by the same split.
        if (tag == L"КОЛИЧЕСТВО" && !(dynamic && metres)) write(quantityText, true);
        if (tag == L"ВСЕГО" && dynamic && metres) write(quantityText, true);
        if (tag == L"МП" && dynamic && !quantitiesOnly) write(metres ? L"+" : L"", true);
        if (!quantitiesOnly && !dynamic) attribute->setLockPositionInBlock(lockAttributes);
    }
    if (zeroLocked) CDrawEntity::SetLayerLocked(layerZero, true);
    // Closed first, so that the block is not held open for writing while the owner works on it by
    // its id.
    block.close();
    if (!quantitiesOnly && owner_) owner_->WriteMarkData(editedBlock);
    return true;
}

bool CDialogPos::WriteItemRecord(int konstrNumber, GcDbObjectId block) {
    // A free position, a construction or group mark, or an anchor, keeps the texts that the user typed.
    if (infoText.empty() || IsLabelInfo(infoText)) {
        if (owner_) owner_->SaveUSpec();
        return true;
    }
    // True here means that nothing had to be stored: a mixed number cannot be the key of one
    // record, and a mark with *IDD names its element itself.
    if (posNumber == kMixedValue) return true;
    if (block && BlockUtil::GetAttributeData(block, L"*IDD")) return true;
    return PageItem().Write(konstrNumber);
}

}  // namespace tabulon
