// The buttons, menus and keys of the position page, and how its element meets the colours of the drawing.
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Positions/ColorItems.h"
#include "Tabulon/Positions/Dialog/DialogAnchor.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Positions/KonstrNames.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kDictionarySection = L"Dictionary";
constexpr std::wstring_view kAnchorLabel = L"Анкер: ";
constexpr int kPhrasesPerList = 199;  // ids of one list: base - 1 for its "<Добавить строку>", then the phrases

// GetWindowRect answers in screen coordinates, so the point goes to TrackPopupMenu as it is,
// without conversion to the client area.
CPoint BelowRightCorner(const CWnd& button) {
    const CRect rect = button.GetWindowRect();
    return {rect.right, rect.bottom};
}

ElementKey ElementOf(const CDialogPos& page) {
    return {page.file, page.klass, page.idd, page.steel};
}

// OnUpperDictionary and TakeItemRecordNumber both go through this choice. They must agree on the
// dictionary, or a record listed in the menu would not be found again when it is chosen.
std::wstring ItemDictionaryOf(int konstrNumber) {
    return konstrNumber == kNoKonstr ? CSpecItem::GetDictName(kNoKonstr, false)
                                     : CSpecItem::GetNumberedDictName(konstrNumber);
}

// The back-link of a length source is its XData "Quorin" and nothing else: the handle of the mark.
bool IsBackLink(const ValueList& xdata) {
    // Item 0 is the application name. A mark stores at least seven items under the same
    // application, so the exact size of two keeps its data from passing for a back-link.
    return xdata.size() == 2 && xdata[1].code == kDxfXdAsciiString;
}

}  // namespace

// ---- Colours and the length source.

double CDialogPos::TakeObjectLength(GcDbObjectId object, bool flag) {
    const double taken = CDrawEntity::GetObjectLength(object, flag);
    // The link flag depends on the colour table alone, not on the length found. CheckElementColour
    // and LinkLengthSource write colour and back-link only while the flag is set.
    if (EnsureDocColorTable()) colorFlags = kLinkedColour;
    return taken;
}

// The look-up of CheckElementColour in reverse: there the element gives colour and linetype, here
// the two give the element. An object whose colour stands for no element leaves the page as it is.
void CDialogPos::ApplyObjectColour(GcDbObjectId object) {
    if (!EnsureDocColorTable()) return;
    const CDrawEntity::EntityColor color = CDrawEntity::GetEntityColor(object);
    const std::wstring key = FindElementKeyForColor(color.colorIndex, color.linetype);
    if (!key.empty()) ApplyColorItemKey(key);
}

void CDialogPos::ApplyColorItemKey(std::wstring_view key) {
    ElementKey element;
    if (!SplitColorItemKey(key, element)) return;
    file = element.file;
    klass = element.klass;
    idd = element.profile;
    steel = element.steel;
    CDialogDB database(this);
    // The choice is filled from the key, so SelectDbElement starts from the element the colour
    // stands for. Mass kind and designation are no part of the key and come back from the
    // database.
    DbChoice choice{.file = file, .className = klass, .element = idd, .steel = steel};
    if (SelectDbElement(database, choice, false) != kDbChosen) return;
    itemState = choice.massKind;
    extra = choice.designation;
    AfterElementChosen(kBaseElement, true);
}

// Returns -1 only when the user refuses to drop the link between position and element. Every other
// path returns 0, also when there was nothing to do or the source could not be opened.
int CDialogPos::CheckElementColour() {
    if (colorFlags != kLinkedColour || !EnsureDocColorTable()) return 0;
    const int color = FindColorForElement(ElementOf(*this));
    const std::wstring linetype = FindColorItemName(ElementOf(*this));
    // One of the two is enough: an element with a linetype but no colour (-1) still counts as
    // found, and below only the part that exists is written to the source.
    if (color == -1 && linetype.empty()) {
        if (MessageBox(L"Для заданных параметров позиции не найден цвет элемента.\nНажмите \"ОК\" чтобы убрать связь "
                       L"между позицией и элементом.",
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return -1;
        // Without the flag, LinkLengthSource removes this mark's back-link instead of writing one.
        colorFlags = 0;
        return 0;
    }
    // An object whose back-link names another mark keeps its colour. For a new mark the test is
    // true even without a source; opening the null id then fails and the function ends with 0.
    if (!IsLengthSourceLinked()) return 0;
    if (auto source = Open<GcDbEntity>(lengthSource, kForWrite)) {
        if (color != -1) source->setColorIndex(color);
        if (!linetype.empty()) source->setLinetype(linetype);
    } else {
        return 0;
    }
    // A new mark does not exist yet; it is linked once it is placed. Linking it to no block would drop a source
    // that is itself a mark.
    if (editedBlock) LinkLengthSource(editedBlock);
    return 0;
}

// Leaves colorFlags and lengthSource untouched when the mark's data is too short or of other
// types, so the caller's values stay in force.
void CDialogPos::ReadLengthSourceLink(GcDbObjectId block) {
    const ValueList xdata = CDrawEntity::GetXData(block);
    // The items after the application: code, construction, length, number flag, colour flags, source, group.
    if (xdata.size() < 7 || xdata[5].code != kDxfXdInteger32 || xdata[6].code != kDxfXdAsciiString) return;
    // Item 0 is the application name, which puts the colour flags at 5 and the source at 6. Seven
    // items are therefore enough, and a mark without the group at 7 is still read.
    colorFlags = xdata[5].asInt();
    lengthSource = xdata[6].asText().empty() ? GcDbObjectId() : CDrawEntity::HandleTextToId(xdata[6].asText());
    // A source that is itself a position mark is represented by the mark being read, the same rule
    // that LinkLengthSource follows when it writes.
    if (lengthSource && CDrawEntity::IsPosBlock(lengthSource)) lengthSource = block;
}

// True in three cases: there is no edited mark yet, the mark is its own source, or the source's
// back-link holds the handle of the edited mark. Handles are hexadecimal text, hence the
// comparison without case.
bool CDialogPos::IsLengthSourceLinked() const {
    if (!editedBlock || lengthSource == editedBlock) return true;
    if (!lengthSource) return false;
    const ValueList xdata = CDrawEntity::GetXData(lengthSource);
    return xdata.size() >= 2 && xdata[1].code == kDxfXdAsciiString &&
           EqualsNoCase(xdata[1].asText(), CDrawEntity::IdToHandleText(editedBlock));
}

// Only a back-link is ever written or removed: a leader, an item or another mark keeps its own data.
bool CDialogPos::LinkLengthSource(GcDbObjectId block) {
    // False means that writing or removing XData failed. Having no source, or a source whose data
    // must stay, counts as success. The block has to exist already, since its handle is what gets
    // stored.
    if (!lengthSource) return true;
    const ValueList xdata = CDrawEntity::GetXData(lengthSource);
    if (colorFlags != kLinkedColour) {
        // The link of another mark to the same object stays.
        const bool ours = IsBackLink(xdata) && EqualsNoCase(xdata[1].asText(), CDrawEntity::IdToHandleText(block));
        return !ours || CDrawEntity::RemoveXDataById(lengthSource, kQuorinApp);
    }
    if (CDrawEntity::IsPosBlock(lengthSource)) {
        lengthSource = block;
        return true;
    }
    // A back-link naming another mark passes this test and is overwritten, so the object names the
    // mark that was linked last. Any other data under the application stops the write.
    if (!xdata.empty() && !IsBackLink(xdata)) return true;
    return CDrawEntity::SetXData(
        lengthSource, {{kDxfRegAppName, kQuorinApp}, {kDxfXdAsciiString, CDrawEntity::IdToHandleText(block)}});
}

// OnSetAnchor and OnResetAnchor change only anchorKey on the page; this call carries the key over
// to the mark.
void CDialogPos::ApplyAnchorToBlock(GcDbObjectId block) {
    CAnchorUtil::UpdateCalcPropXData(block, anchorKey);
}

void CDialogPos::ShowAnchorInfo() {
    ReadInfoText();
    // The field is shared with other messages. Only an empty text or one beginning with "Анкер: "
    // is replaced, so any other information stays visible even when an anchor is set.
    if (!infoText.empty() && !infoText.starts_with(kAnchorLabel)) return;
    // Clearing first makes the field go blank when the key was reset or no anchor is found for it.
    infoText.clear();
    if (!anchorKey.empty()) {
        const std::vector<CAnchorData> anchors = CAnchorUtil::ReadAnchors(nullptr, anchorKey);
        if (!anchors.empty()) infoText = std::wstring(kAnchorLabel) + anchors.front().name;
    }
    SetDlgItemText(kInfo, infoText);
}

// ---- Buttons.

void CDialogPos::OnDatabase() {
    ReadTexts();
    CDialogDB database(this);
    DbChoice choice{.file = file, .className = klass, .element = idd, .steel = steel};
    if (SelectDbElement(database, choice, true) != kDbChosen) return;
    file = choice.file;
    klass = choice.className;
    idd = choice.element;
    steel = choice.steel;
    itemState = choice.massKind;
    extra = choice.designation;
    // The choice is remembered with the database page it came from. ApplyColorItemKey stores no
    // such record itself, and OnClearPosition drops it.
    picked_ = PickedElement{file, klass, idd, steel, extra, itemState, database.currentPage};
    AfterElementChosen(database.currentPage, true);
}

void CDialogPos::OnKonstrManager() {
    const std::wstring chosen = MarkKonstr(L"$" + SplitPosNumber(GetDlgItemText(kUpperText)).number, -1, 0);
    // An empty answer and the "not set" entry both leave number and construction alone.
    if (chosen.empty() || chosen == GetKonstrNotSetText()) return;
    SetDlgItemText(kUpperText, GetColumnTitle(chosen));
    if (owner_) {
        // The chosen construction's title becomes the position number, and the position itself
        // belongs to no construction from here on. Both are in place before OnNumberChanged runs.
        owner_->konstrNumber = kNoKonstr;
        CDialogPosTab::SetCurrentKonstr(kNoKonstr, owner_);
    }
    OnNumberChanged(false);
}

void CDialogPos::OnFindPositions() {
    const std::wstring number = SplitPosNumber(GetDlgItemText(kUpperText)).number;
    // The search comes first in the condition, so it runs even without an owner. When marks were
    // found the dialog closes as cancelled, which ends the placement's DoModal loop and leaves the
    // marks selected in the drawing.
    if (HighlightPosOfKonstr(number, owner_ ? owner_->konstrNumber : 0) && owner_) owner_->EndDialog(IDCANCEL);
}

bool HighlightPosOfKonstr(std::wstring_view number, int konstrNumber) {
    const GcDbObjectIdArray marks = SelectPosOfKonstr(konstrNumber, Gathering::kKonstr, number);
    if (marks.empty()) {
        MessageBox(L"Позиция не обнаружена.");
        return false;
    }
    gcedSSSetFirst(marks);
    return true;
}

void CDialogPos::OnClearPosition() {
    const std::wstring number = SplitPosNumber(GetDlgItemText(kUpperText)).number;
    if (number.empty()) return;
    if (MessageBox(L"Очистить позицию " + number + L" ?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const std::wstring dictionary = CSpecItem::GetDictName(owner_ ? owner_->konstrNumber : 0);
    const std::wstring key = CSpecItem::StoredKey(number);
    // A missing record counts as cleared already and the page is still refreshed. Only a record
    // that exists and cannot be erased stops here, with the page unchanged.
    if (CDrawEntity::OpenDictXrecord(key, dictionary) && !CDrawEntity::EraseDictEntry(key, dictionary)) return;
    picked_.reset();
    OnNumberChanged(false);
}

void CDialogPos::OnRunningMetres() {
    // A length can be typed only for an element of a main database file that is not counted in
    // running metres.
    EnableDlgItem(kLength, IsMainDbFile(file) && !IsDlgButtonChecked(kRunningMetres));
}

void CDialogPos::StepNumber(bool up) {
    if (IsAutoNumbering()) return;
    const std::wstring next = NextKonstrName(GetDlgItemText(kUpperText), up, false);
    if (!next.empty()) SetDlgItemText(kUpperText, next);
}

bool CDialogPos::PreTranslateMessage(const MSG& message) {
    // The arrows are caught before the edit control sees them, where they would move the caret. In
    // the number field they are swallowed even under automatic numbering, when StepNumber does
    // nothing; other controls keep their arrows.
    if (message.message == WM_KEYDOWN && (message.wParam == VK_UP || message.wParam == VK_DOWN)) {
        const CWnd* focus = CWnd::GetFocus();
        if (focus && focus == GetDlgItem(kUpperText)) {
            StepNumber(message.wParam == VK_UP);
            return true;
        }
    }
    return CGcUiDialog::PreTranslateMessage(message);
}

// ---- Lengths from the drawing.

void CDialogPos::OnTakeLength() {
    // Ctrl is read once, before the editor takes over, so the user may release it while selecting
    // and the mode still holds for every round of the loop.
    const bool several = IsKeyDown(VK_CONTROL);
    // Every way out of the loop is a break, so that CompleteEditorCommand below is reached. A
    // return inside the loop would skip it.
    BeginEditorCommand();
    double taken = 0;
    while (true) {
        if (several) {
            const auto selection = gcedSSGet();
            if (selection.status == RTCAN) break;
            // A sum over several objects has no single source, so lengthSource and the element
            // stay as they were.
            if (selection) taken = CDrawEntity::SumLengths(*selection);
        } else {
            const auto picked = gcedEntSel(L"\nУкажите объект <Указанием точек>:");
            if (picked.status == RTCAN) break;
            if (picked) {
                taken = TakeObjectLength(picked->id);
                if (taken != 0) {
                    lengthSource = picked->id;
                    ApplyObjectColour(picked->id);
                } else {
                    gcutPrint(L"\nОшибка выбора.");
                }
            }
        }
        // Reached after a missed pick, an object of length 0 or an answer without a selection. The
        // user can then show the distance by points; if that gives 0 too, the loop starts again,
        // and only a cancel leaves with nothing.
        if (taken == 0) {
            const auto distance = gcedGetDist(L"\nУкажите длину: ");
            if (distance.status == RTCAN) break;
            if (distance) taken = *distance;
        }
        if (taken != 0) break;
    }
    CompleteEditorCommand();
    if (taken == 0) return;
    std::wstring text = FormatTakenLength(taken, autoPos);
    ApplyDecimalSeparator(text, decimalComma);
    SetDlgItemText(kLength, text);
}

// ---- Anchors.

void CDialogPos::OnSetAnchor() {
    CDialogAnchor dialog(this);
    dialog.anchorKey = anchorKey;
    if (dialog.DoModal() != IDOK) return;
    anchorKey = dialog.anchorKey;
    ShowAnchorInfo();
}

void CDialogPos::OnResetAnchor() {
    if (MessageBox(L"Сбросить информацию об анкере?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    anchorKey.clear();
    ShowAnchorInfo();
}

// ---- The fields of the quantity.

void CDialogPos::OnFieldMenu() {
    // The two commands return to this window through OnCommand, where a menu choice is recognised
    // by its null control.
    const CMenu menu{{kInsertField, L"Вставить поле Quorin++"}, {kRemoveField, L"Удалить поле Quorin++"}};
    menu.TrackPopupMenu(BelowRightCorner(Item(kFieldMenu)), *this);
}

// The calculator module has no export that makes such a field, so the look-up is all that can happen.
void CDialogPos::InsertQuantityField() {
    if (!editedBlock) {
        MessageBox(L"Функция доступна только при редактировании позиции", MB_ICONERROR);
        return;
    }
    using FieldMaker = int(GcDbObjectId, int);
    os::Module calculator;
    const auto makeField = SystemUtil::LoadModuleProc<FieldMaker>(L"qnSumora", "field_qn", calculator);
    if (!makeField) {
        MessageBox(L"Ошибка вызова функции построения полей", MB_ICONERROR);
        return;
    }
    BeginEditorCommand();
    const auto quantity = BlockUtil::GetAttributeData(editedBlock, L"КОЛИЧЕСТВО");
    if (quantity && makeField(quantity->id, 1) != 0) {
        SetDlgItemText(kQuantity, BlockUtil::GetAttributeText(editedBlock, L"КОЛИЧЕСТВО"));
        SetDlgItemReadOnly(kQuantity, true);
    }
    CompleteEditorCommand();
}

void CDialogPos::RemoveQuantityField() {
    if (!editedBlock) return;
    if (MessageBox(L"Вы действительно хотите удалить поле Quorin++", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const auto quantity = BlockUtil::GetAttributeData(editedBlock, L"КОЛИЧЕСТВО");
    if (!quantity || !CDrawEntity::RemoveXDataById(quantity->id, kFieldApp)) return;
    SetDlgItemReadOnly(kQuantity, false);
    CDrawEntity::SetTextOfObject(quantity->id, L"");
    // The value was read before the field's data was removed, so the last quantity survives as
    // plain text and can be edited again.
    CDrawEntity::SetTextOfObject(quantity->id, quantity->value);
}

// ---- Phrases and the numbers of the item records.

void CDialogPos::LoadDictionaries() {
    upperPhrases_ = CDrawEntity::LoadStringList(kDictionarySection, L"StringPos", kDictionarySection, L"nDPos");
    lowerPhrases_ = CDrawEntity::LoadStringList(kDictionarySection, L"StringBT", kDictionarySection, L"nBText");
    upperDrawingPhrases_ = CDrawEntity::LoadStringListSetting(L"DictPosF");
    lowerDrawingPhrases_ = CDrawEntity::LoadStringListSetting(L"DictBTextF");
    // The built-in phrases stand in only for the user's lists; the lists of the drawing may stay
    // empty. They are not stored until SaveDictionaries runs.
    if (upperPhrases_.empty()) upperPhrases_ = {L"Пм-", L"Бм-", L"Ум-"};
    if (lowerPhrases_.empty()) lowerPhrases_ = {L"шаг 100", L"шаг 200", L"шаг 300"};
}

void CDialogPos::SaveDictionaries() {
    CDrawEntity::SaveStringList(upperPhrases_, kDictionarySection, L"StringPos", kDictionarySection, L"nDPos");
    CDrawEntity::SaveStringList(lowerPhrases_, kDictionarySection, L"StringBT", kDictionarySection, L"nBText");
    // The user's lists are written before this, so they are kept even if the document cannot be
    // locked. The lists kept in the drawing need the lock.
    const QnAxDocLock lock;
    if (!lock) return;
    CDrawEntity::SaveStringListSetting(upperDrawingPhrases_, L"DictPosF");
    CDrawEntity::SaveStringListSetting(lowerDrawingPhrases_, L"DictBTextF");
}

void CDialogPos::OnUpperDictionary() {
    CMenu menu = ShowDictionaryMenu(kUpperUserBase, upperPhrases_, upperDrawingPhrases_);
    // The vector is rebuilt together with the menu and has to last until OnCommand gets the
    // choice, because a command id is nothing but an index into it.
    menuRecords_.clear();
    KonstrList konstrs = KonstrList::ReadAll();
    konstrs.AddNotSet();
    for (const KonstrRecord& konstr : konstrs) {
        CMenu numbers;
        const std::wstring dictionary = ItemDictionaryOf(konstr.number);
        for (const CSpecItem& item : CSpecItem::ReadAll(dictionary)) {
            // A record that does not open is skipped before it takes an id, so ids and
            // menuRecords_ stay in step. The first record makes the size 1 and gets
            // kItemRecordBase - 1 + 1, which OnCommand turns back into index 0.
            const auto xrecord = CDrawEntity::OpenDictXrecord(item.Key, dictionary);
            if (!xrecord) continue;
            menuRecords_.push_back(xrecord->objectId());
            numbers.AppendMenu(
                {kItemRecordBase - 1 + static_cast<int>(menuRecords_.size()), CSpecItem::NumberOfKey(item.Key)});
        }
        // Each submenu goes in at position 1 and pushes the earlier ones down, so the
        // constructions appear in reverse order of the list. Constructions without records get no
        // submenu.
        if (numbers.GetMenuItemCount() > 0) menu.InsertMenu(1, MenuItem::Popup(konstr.name, numbers));
    }
    menu.TrackPopupMenu(BelowRightCorner(Item(kUpperPhrases)), *this);
}

void CDialogPos::OnLowerDictionary() {
    ShowDictionaryMenu(kLowerUserBase, lowerPhrases_, lowerDrawingPhrases_)
        .TrackPopupMenu(BelowRightCorner(Item(kLowerPhrases)), *this);
}

bool CDialogPos::OnCommand(int id, int code, CWnd* control) {
    if (!control && id != 0) {
        if (id == kRemoveField) RemoveQuantityField();
        if (id == kInsertField) InsertQuantityField();
        // Covers 200 ids: with a base of 1000 they run from 999, the entry that opens the editor,
        // to 1198. The bases must lie at least that far apart, or an earlier branch would take the
        // ids of a later list.
        const auto inRange = [id](int base) { return id >= base - 1 && id < base + kPhrasesPerList; };
        if (inRange(kUpperUserBase))
            ApplyDictionaryChoice(id, kUpperUserBase, upperPhrases_, kUpperText);
        else if (inRange(kUpperDrawingBase))
            ApplyDictionaryChoice(id, kUpperDrawingBase, upperDrawingPhrases_, kUpperText);
        else if (inRange(kLowerUserBase))
            ApplyDictionaryChoice(id, kLowerUserBase, lowerPhrases_, kLowerText);
        else if (inRange(kLowerDrawingBase))
            ApplyDictionaryChoice(id, kLowerDrawingBase, lowerDrawingPhrases_, kLowerText);
        else if (const int index = id - kItemRecordBase; index >= 0 && index < static_cast<int>(menuRecords_.size()))
            TakeItemRecordNumber(menuRecords_[index]);
    }
    return CGcUiDialog::OnCommand(id, code, control);
}

// The menu kept only the object id, so the dictionaries are walked again to learn construction and
// number. If the record is gone by now, nothing on the page changes.
void CDialogPos::TakeItemRecordNumber(GcDbObjectId record) {
    KonstrList konstrs = KonstrList::ReadAll();
    konstrs.AddNotSet();
    for (const KonstrRecord& konstr : konstrs) {
        const std::wstring dictionary = ItemDictionaryOf(konstr.number);
        for (const CSpecItem& item : CSpecItem::ReadAll(dictionary)) {
            const auto xrecord = CDrawEntity::OpenDictXrecord(item.Key, dictionary);
            if (!xrecord || xrecord->objectId() != record || item.Key.empty()) continue;
            if (owner_) {
                owner_->konstrNumber = konstr.number;
                CDialogPosTab::SetCurrentKonstr(konstr.number, owner_);
            }
            SetDlgItemText(kUpperText, CSpecItem::NumberOfKey(item.Key));
            OnNumberChanged(false);
            return;
        }
    }
}

// The id base - 1 opens the list for editing, and base + n takes phrase n. An id within the range
// but behind the end of the list changes and saves nothing.
void CDialogPos::ApplyDictionaryChoice(int id, int base, std::vector<std::wstring>& list, int edit) {
    int index = id - base;
    if (id == base - 1) {
        if (!EditDictionary(list) || lastPhrase_.empty()) return;
        // A text that is not among the phrases gives an index equal to the size of the list, and
        // that is what PromoteDictionaryEntry then receives.
        index = static_cast<int>(std::find(list.begin(), list.end(), lastPhrase_) - list.begin());
        SetDlgItemText(edit, lastPhrase_);
    } else if (index >= 0 && index < static_cast<int>(list.size())) {
        SetDlgItemText(edit, list[index]);
    } else {
        return;
    }
    // Comes after the text was set, because the promotion may reorder the list and the index would
    // then mean another phrase. The save that follows keeps the new order.
    PromoteDictionaryEntry(list, index, {});
    SaveDictionaries();
}

// The list must be one of the page's four, since SaveDictionaries writes those members. It saves
// here itself because the caller returns early when no phrase was chosen, and the edited list
// would otherwise not be stored.
bool CDialogPos::EditDictionary(std::vector<std::wstring>& list) {
    lastPhrase_.clear();
    CDialogDicti dialog(this);
    dialog.phrases = list;
    if (dialog.DoModal() != IDOK) return false;
    list = dialog.phrases;
    SaveDictionaries();
    lastPhrase_ = dialog.text;
    return true;
}

}  // namespace tabulon
