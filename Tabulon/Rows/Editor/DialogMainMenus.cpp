// The phrase menus of the row editor, the menu of the drawing's constructions, and the editor's OnCommand, which
// routes their commands and refuses every button and menu while the host runs a command of its own. Also the
// start and end of a cable row, taking the options over into the module, and the reaction to resizing.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Jigs/EntText.h"
#include "Tabulon/Core/MessageFilter.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Databases/DialogDimension.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

// Each kind owns the ids base - 1 to base + 398: the user's phrases from base, the drawing's from base + 200.
constexpr int kDrawingOffset = 200;
constexpr int kKonstrNone = kKonstrNotSetCommand;
constexpr int kKonstrManager = kKonstrManagerCommand;
constexpr int kKonstrLast = 60000;

struct PhraseKind {
    int button;
    int base;
    CDialogMain::PhraseLists CDialogMain::*lists;
    int edit;  // 0: the phrase becomes a text in the drawing
};
constexpr PhraseKind kPhraseKinds[] = {
    {kButtonDictOboz, 1001, &CDialogMain::DictOboz, kEditOboz},
    {kButtonDictText, 2001, &CDialogMain::DictText, 0},
    {kButtonDictPrim, 3001, &CDialogMain::DictPrim, kEditPrim},
    {kButtonDictName, 4001, &CDialogMain::DictName, kEditName},
    {kButtonDictFormat, 5001, &CDialogMain::DictFormat, kEditFormat},
    {kButtonDictZona, 6001, &CDialogMain::DictZona, kEditZona},
};

const PhraseKind* FindKindByButton(int button) {
    for (const PhraseKind& kind : kPhraseKinds)
        if (kind.button == button) return &kind;
    return nullptr;
}

void AppendPhrases(CMenu& menu, const std::vector<std::wstring>& phrases, int firstId) {
    const size_t count = std::min(phrases.size(), kMaxMenuPhrases);
    for (size_t i = 0; i < count; ++i) menu.AppendMenu({firstId + static_cast<int>(i), phrases[i]});
}

}  // namespace

CMenu ShowDictionaryMenu(int base, const std::vector<std::wstring>& user, const std::vector<std::wstring>& drawing) {
    CMenu fromDrawing;
    AppendPhrases(fromDrawing, drawing, base + kDrawingOffset);
    fromDrawing.AppendMenu(MenuItem::Separator());
    fromDrawing.AppendMenu({base + kDrawingOffset - 1, L"<Добавить строку>"});
    CMenu menu;
    menu.AppendMenu(MenuItem::Popup(L"Из словаря файла", fromDrawing));
    menu.AppendMenu(MenuItem::Separator());
    AppendPhrases(menu, user, base);
    menu.AppendMenu(MenuItem::Separator());
    menu.AppendMenu({base - 1, L"<Добавить строку>"});
    return menu;
}

void CDialogMain::ShowPhraseMenu(int button) {
    const PhraseKind* kind = FindKindByButton(button);
    if (!kind) return;
    const PhraseLists& lists = this->*kind->lists;
    // Under the edit that takes the phrase; the common phrases open above their button.
    const CRect anchor = (kind->edit ? Item(kind->edit) : Item(button)).GetWindowRect();
    const CPoint point = kind->edit == kEditName ? CPoint{anchor.left, anchor.bottom}
                         : kind->edit            ? CPoint{anchor.right, anchor.bottom}
                                                 : CPoint{anchor.right, anchor.top};
    ShowDictionaryMenu(kind->base, lists.user, lists.drawing).TrackPopupMenu(point, *this);
}

void CDialogMain::OnBnClickedDictText() {
    ShowPhraseMenu(kButtonDictText);
}
void CDialogMain::OnBnClickedDictPrim() {
    ShowPhraseMenu(kButtonDictPrim);
}

bool CDialogMain::OnCommand(int id, int code, CWnd* control) {
    // The ranges hold only clicks and menu choices: a notification of an edit passes.
    const bool isCommand =
        code == BN_CLICKED && (id == IDOK || (id >= 201 && id <= 9999) || (id >= kKonstrNone && id < kKonstrLast));
    if (isCommand && CDrawEntity::GetCmdActive()) {
        MessageBox(L"Завершите активную команду AutoCAD", MB_OK);
        return true;
    }
    // With no drawing open the editor only closes: a handler that waited for a pick meanwhile would outlive it.
    if (isCommand && !curDoc()) {
        PostMessage(WM_CLOSE);
        return true;
    }
    if (!control && code == 0 && RunMenuCommand(id)) return true;
    return CGcUiDialog::OnCommand(id, code, control);
}

bool CDialogMain::RunMenuCommand(int id) {
    for (const PhraseKind& kind : kPhraseKinds) {
        const int first = kind.base - 1;
        if (id < first || id >= first + 2 * kDrawingOffset) continue;
        // The drawing keeps phrase lists of its own, and the editor changes them outside any command.
        const DocumentLock lock;
        if (!lock) return true;
        PhraseLists& lists = this->*kind.lists;
        const bool fromDrawing = id >= first + kDrawingOffset;
        std::vector<std::wstring>& list = fromDrawing ? lists.drawing : lists.user;
        const int base = fromDrawing ? kind.base + kDrawingOffset : kind.base;
        if (kind.edit) {
            OnPhraseCommand(id, base, list, kind.edit);
        } else {
            OnTextPhraseCommand(id, base, list);
        }
        return true;
    }
    if (id == kKonstrManager) {
        SendHostCommand(L"MKONSTR_QN ");
        EndDialog(IDCANCEL);
        return true;
    }
    if (id == kKonstrNone) {
        IdKonstr = 0;
        SetKonstrCaption(this, GetKonstrNotSetText());
        return true;
    }
    if (id > kKonstrManager) {
        IdKonstr = id;
        ShowKonstrInCaption();
        return true;
    }
    return false;
}

void CDialogMain::OnPhraseCommand(int id, int base, std::vector<std::wstring>& list, int editId) {
    if (id == base - 1) {
        CDialogDicti dictionary(this);
        dictionary.phrases = list;
        dictionary.text = GetDlgItemText(editId);
        if (dictionary.DoModal() != IDOK) return;
        list = dictionary.phrases;
        SavePhraseLists();
        if (dictionary.text.empty()) return;
        SetDlgItemText(editId, dictionary.text);
        PromoteDictionaryEntry(list, -1, dictionary.text);
        return;
    }
    const int index = id - base;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    SetDlgItemText(editId, list[index]);
    PromoteDictionaryEntry(list, index, {});
}

void CDialogMain::OnTextPhraseCommand(int id, int base, std::vector<std::wstring>& list) {
    if (id != base - 1) {
        const int index = id - base;
        if (index < 0 || index >= static_cast<int>(list.size())) return;
        const std::wstring phrase = list[index];
        InsertDictText(phrase, true);
        PromoteDictionaryEntry(list, -1, phrase);
        return;
    }
    CDialogDicti dictionary(this);
    dictionary.phrases = list;
    dictionary.text = L"$";
    if (dictionary.DoModal() != IDOK) return;
    list = dictionary.phrases;
    SavePhraseLists();
    std::wstring text = dictionary.text;
    if (text.empty() || text == L"$") return;
    const bool centred = text.back() == L'$';
    while (!text.empty() && text.back() == L'$') text.pop_back();
    if (text.empty()) return;
    InsertDictText(text, !centred);
    PromoteDictionaryEntry(list, -1, dictionary.text);
}

void CDialogMain::InsertDictText(const std::wstring& text, bool leftAligned) {
    DocumentLock lock;
    if (!lock) return;
    ShowWindow(SW_HIDE);
    qnEntText jig;
    jig.insertMode = true;
    jig.text = text;
    ApplyTableTextSettings(jig);
    jig.centred = !leftAligned;
    jig.offset = GcGeVector3d(leftAligned ? gRowValues.DXText : 0, gRowValues.DYText, 0);
    jig.DragLoop();
    gcedPostCommandPrompt();
    ShowWindow(SW_SHOWNORMAL);
    SetFocusOk(kButtonDictText);
}

// ---- Constructions.

void CDialogMain::OnBnClickedKonstr() {
    const CRect button = Item(kButtonKonstr).GetWindowRect();
    ShowKonstrMenu({button.right, button.bottom});
}

void CDialogMain::ShowKonstrMenu(CPoint point) {
    MakeKonstrMenu().TrackPopupMenu(point, *this);
}

void CDialogMain::ShowKonstrInCaption() {
    if (IdKonstr != 0) CDialogPosTab::SetCurrentKonstr(IdKonstr, this);
}

// ---- The start and end of a cable row.

void CDialogMain::OnBnClickedStartEnd() {
    UpdateData(true);
    CDialogDimension dialog(this);
    dialog.caption = L"Начало/Конец";
    dialog.labels = L"М. единица|Начало|Конец";
    dialog.extraWidth = 250;
    const size_t bar = Steel.find(L'|');
    dialog.values = {Razdel, bar == std::wstring::npos ? Steel : Steel.substr(0, bar),
                     bar == std::wstring::npos ? Steel : Steel.substr(bar + 1)};
    if (dialog.DoModal() != IDOK) return;
    Razdel = dialog.values[0];
    if (dialog.values[1] != kMixedValue && dialog.values[2] != kMixedValue) {
        Steel = dialog.values[1] + L"|" + dialog.values[2];
        SetDlgItemText(kEditSteel, Steel);
    }
}

// ---- Mass triggers.

void CDialogMain::OnBnClickedMassa() {
    RecalcPMas();
}
void CDialogMain::OnEnKillfocusEditMas() {
    LogDebug("CDialogMain::OnEnKillfocusEditMas");
    RecalcPMas();
}
void CDialogMain::OnEnKillfocusEditKol0() {
    LogDebug("CDialogMain::OnEnKillfocusEditKol0");
    RecalcPMas();
}
void CDialogMain::OnEnKillfocusEditKol() {
    LogDebug("CDialogMain::OnEnKillfocusEditKol");
    RecalcPMas();
}

// ---- Options and the window.

void CDialogMain::ApplyMOptions(const MOptionsValues& options) {
    SetTableScale(options.scale);
    gRowValues.DXText = options.dxText;
    gRowValues.DYText = options.dyText;
    gRowValues.EmtyKol = options.emptyKolDash;
    gRowValues.M2 = options.areaUnit;
    gRowValues.DefaultKonstr = options.defaultKonstr;
    CDrawEntity::WriteUserIni(L"Settings", L"DblClick", std::to_wstring(options.dblClick ? 1 : 0));
    CDrawEntity::WriteUserIni(L"Settings", L"Line8", std::to_wstring(Line8));
    CDrawEntity::WriteUserIni(L"Dictionary", L"SortDict", std::to_wstring(SortDict));
    CDrawEntity::WriteUserIni(L"Settings", L"EmtyKol", std::to_wstring(gRowValues.EmtyKol ? 1 : 0));
    ReadDblClickSetting();
}

void CDialogMain::OnSize(CSize size) {
    LogDebug("CDialogMain::OnSize");
    CGcUiDialog::OnSize(size);
    if (!curDoc()) {
        PostMessage(WM_CLOSE);
        return;
    }
    if (!IsIconic() && size.cx > 0 && size.cy > 0) LoadSpecTableSettings();
}

void CDialogMain::OnCaptionDblClk() {
    PickCurrentKonstr(0);
}

}  // namespace tabulon

namespace tabulon {

// The caption's double click: the constructions dialog, preset to the current construction.
void CDialogMain::PickCurrentKonstr(int mode) {
    const int number = PickKonstrNumber(IdKonstr, mode);
    if (number == -1 || mode != 0) return;
    IdKonstr = number;
    ShowKonstrInCaption();
}

}  // namespace tabulon
