#include "Mopc/TextEditor/DialogTextEditor.h"

#include "Mopc/Core/EditPrompt.h"
#include "Mopc/TextEditor/EditorSettings.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

using namespace ui;

enum Control {
    kMessagePane = 200,
    kKindPane = 202,
    kStyle = 205,
    kLinesEditor = 210,
    kTextEditor = 211,
    kHeight = 212,
    kSpacing = 213,
    kWidthFactor = 214,
    kSymbols = 223,
    kField = 224,
    kFlagSettings = 236,
    kClose = 237,
    kNumbering = 246,
};

// kAlignByFirstLines has the numbering arrows' id. They never meet: the arrows speak only in WM_NOTIFY and scroll
// messages, the menu and its accelerator in WM_COMMAND.
enum MenuCommand {
    kReplace = 204,
    kFindNext = 206,
    kFind = 209,
    kCopy = 215,
    kCut = 216,
    kPaste = 217,
    kSelectAll = 218,
    kUndo = 219,
    kFont = 220,
    kAlignX = 241,
    kAlignY = 243,
    kRemoveCodes = 245,
    kAlignByFirstLines = 246,
};

// A menu item that turns a setting to `value`, or off again.
struct Switch {
    int command;
    const wchar_t* caption;
    UserSetting setting;
    int value = 1;
};

constexpr Switch kSwitches[] = {
    {221, L"Двойной клик по тексту", kDblClick},          {207, L"Двойной клик по Мтексту", kDblClickMText},
    {208, L"Двойной клик по размеру", kDblClickDim},      {255, L"Двойной клик по допуску", kDblClickTol},
    {222, L"Выход при потере фокуса", kKillFocus},        {238, L"Включать русскую раскладку", kRusKeys},
    {254, L"Включать украинскую раскладку", kRusKeys, 2}, {225, L"Выделять весь текст", kSelectText},
    {240, L"Мышь в начало текста", kMouseMove},
};

// By EditedText::Kind.
constexpr const wchar_t* kKindNames[] = {L"Текст", L"МТекст", L"Размер", L"Допуск", L"Флажок"};

constexpr double kTwipsInPoint = 20;

// The size is stored in twips, twentieths of a point.
FontChoice EditorFont() {
    const int style = kFontStyle.Get();
    const double points = std::clamp(kFontSize.Get() / kTwipsInPoint, 4.5, 72.0);
    return {{.height = PixelsOfPoints(points),
             .bold = (style & kBoldFont) != 0,
             .italic = (style & kItalicFont) != 0,
             .face = CDrawEntity::ReadSettingsFile(kEditorSection, kFontFaceKey, L"")},
            points};
}

const DialogTemplate kTemplate{
    203, L"Редактор текста",
    Column{
        Row{DropList(kStyle).Width(130).Fixed().Tip(L"Стиль текста"), Edit(kHeight).Chars(5).Tip(L"Высота текста"),
            Edit(kWidthFactor).Chars(5).Tip(L"Степень сжатия текста"),
            Edit(kSpacing).Chars(5).Tip(L"Межстрочный интервал"), Space(8),
            Spin(kNumbering).Tip(L"Изменение нумерации"), Button(kSymbols, L"@").Tip(L"Символы"),
            Button(kField, L"%<").Tip(L"Поле"), Button(kFlagSettings, L"Настройки").Tip(L"Настройка свойств флажка"),
            Stretch(), Button(kClose, L"OK")},
        // Single-line texts are edited one a line, unwrapped; the other kinds wrap as the window is wide.
        Overlay{Edit(kLinesEditor).Lines(8).Style(ES_AUTOHSCROLL).Grow().GrowDown(),
                Edit(kTextEditor).Lines(8).Grow().GrowDown().Hidden()},
        Row{Label(kMessagePane).Width(200).Grow(), L"Правка", Line(), Label(kKindPane).Width(60).Fixed()},
    },
    WS_THICKFRAME};

// What the status line says of the menu item under the pointer.
constexpr std::pair<int, const wchar_t*> kMenuHelp[] = {
    {kUndo, L"Отменить последнее изменение"},
    {kCut, L"Вырезать в буфер обмена"},
    {kCopy, L"Скопировать в буфер обмена"},
    {kPaste, L"Вставить из буфера обмена"},
    {kSelectAll, L"Выделить весь текст"},
    {kAlignX, L"Выровнять строки по оси X"},
    {kAlignY, L"Выровнять строки по оси Y"},
    {kAlignByFirstLines, L"Выровнять строки по первым строкам"},
    {kRemoveCodes, L"Удалить флаги форматирования из текста"},
    {kFind, L"Найти текст"},
    {kFindNext, L"Найти следующее совпадение"},
    {kReplace, L"Заменить текст"},
    {kFont, L"Выбрать шрифт редактора"},
};

CMenu EditMenu() {
    return {{kUndo, L"Отменить"},
            MenuItem::Separator(),
            {kCut, L"Вырезать\tCtrl+X"},
            {kCopy, L"Копировать\tCtrl+C"},
            {kPaste, L"Вставить\tCtrl+V"},
            {kSelectAll, L"Выделить всё"},
            MenuItem::Separator(),
            {kAlignX, L"Выровнять по оси X\tCtrl+Q"},
            {kAlignY, L"Выровнять по оси Y\tCtrl+W"},
            {kAlignByFirstLines, L"Выровнять по первым строкам\tCtrl+E"},
            {kRemoveCodes, L"Удалить флаги форматирования\tAlt+F"},
            MenuItem::Separator(),
            {kFind, L"Найти...\tCtrl+F"},
            {kFindNext, L"Найти далее\tF3"},
            {kReplace, L"Заменить...\tCtrl+H"}};
}

CMenu SettingsMenu() {
    CMenu menu{{kFont, L"Формат шрифта"}, MenuItem::Separator()};
    for (const Switch& item : kSwitches) menu.AppendMenu({item.command, item.caption});
    return menu;
}

std::wstring FormatValue(double value) {
    return value > 0 ? TrimRight(TrimRight(Format(L"%.2f", value), L"0"), L".") : L"";
}

}  // namespace

CDialogTextEditor::CDialogTextEditor(EditedText& edited) : CGcUiDialog(kTemplate), edited_(edited) {
    SetPersistenceName(L"Quorin++:TextEditor");
    OnChange(kLinesEditor, &CDialogTextEditor::OnTextChanged);
    OnChange(kTextEditor, &CDialogTextEditor::OnTextChanged);
    OnSelChange(kStyle, &CDialogTextEditor::OnStyleChosen);
    BindValue(kHeight, L"Высота должна быть больше 0", &EditedText::SetHeight);
    BindValue(kWidthFactor, L"Степень сжатия должна быть больше 0", &EditedText::SetWidthFactor);
    BindValue(kSpacing, L"Межстрочный интервал должен быть больше 0", &EditedText::SetSpacing);
    OnNotification(kNumbering, UDN_DELTAPOS, &CDialogTextEditor::OnRenumber);
    OnClick(kSymbols, &CDialogTextEditor::OnSymbols);
    OnClick(kField, [this] { edit_.ReplaceSel(L"%<\\AcExpr (1+1)>%"); });
    OnClick(kFlagSettings, [this] {
        if (const DocumentLock lock; lock) edited_.EditSettings(*this);
    });
    OnClick(kClose, &CDialogTextEditor::OnCancel);
    AddAccelerator(VK_RETURN, MK_CONTROL, kClose);
    OnMessage(WM_MENUSELECT, [this](WPARAM item, LPARAM) -> LRESULT {
        ShowMenuHelp(item == kMenuClosed ? 0 : CommandId(item));
        return 0;
    });
    BindEditMenu();
    BindSettingsMenu();
}

void CDialogTextEditor::BindEditMenu() {
    OnClick(kUndo, &CDialogTextEditor::OnUndo);
    OnClick(kCut, [this] { edit_.Cut(); });
    OnClick(kCopy, [this] { edit_.Copy(); });
    OnClick(kPaste, &CDialogTextEditor::OnPaste);
    OnClick(kSelectAll, [this] { edit_.SetSel(0, -1); });
    OnClick(kAlignX, [this] { OnAlign(EditedText::kByX); });
    OnClick(kAlignY, [this] { OnAlign(EditedText::kByY); });
    OnClick(kAlignByFirstLines, [this] { OnAlign(EditedText::kByFirstLines); });
    OnClick(kRemoveCodes, [this] {
        if (const auto plain = edited_.TextWithoutCodes()) ReplaceText(ToEditLines(*plain));
    });
    OnClick(kFind, [this] { find_.Show(false); });
    OnClick(kReplace, [this] { find_.Show(true); });
    OnClick(kFindNext, [this] { find_.FindNext(); });

    const std::pair<UINT, int> withCtrl[] = {{'C', kCopy},   {'X', kCut},    {'V', kPaste},
                                             {'Q', kAlignX}, {'W', kAlignY}, {'E', kAlignByFirstLines},
                                             {'F', kFind},   {'H', kReplace}};
    for (const auto& [key, command] : withCtrl) AddAccelerator(key, MK_CONTROL, command);
    AddAccelerator(VK_F3, 0, kFindNext);
}

void CDialogTextEditor::ShowMenuHelp(int command) {
    std::wstring help;
    for (const auto& [id, text] : kMenuHelp)
        if (id == command) help = text;
    for (const Switch& item : kSwitches)
        if (item.command == command) help = item.caption;
    SetDlgItemText(kMessagePane, help);
}

void CDialogTextEditor::BindSettingsMenu() {
    OnClick(kFont, &CDialogTextEditor::OnFont);
    for (const Switch& item : kSwitches)
        OnClick(item.command, [&item] { item.setting.Set(item.setting.Get() == item.value ? 0 : item.value); });
}

bool CDialogTextEditor::OnInitDialog() {
    CGcUiDialog::OnInitDialog();
    const EditedText::Kind kind = edited_.GetKind();
    if (const int keys = kRusKeys.Get(); keys == 1 || keys == 2)
        savedLayout_ = ActivateKeyboardLayout(keys == 1 ? kLayoutRussian : kLayoutUkrainian);
    SetWindowText(GetWindowText() + edited_.CaptionSuffix());
    SetMenu({MenuItem::Popup(L"Правка", EditMenu()), MenuItem::Popup(L"Настройки", SettingsMenu())});
    SetDlgItemText(kKindPane, kKindNames[kind]);
    ShowDlgItem(kSymbols, kind != EditedText::kLines && kind != EditedText::kTolerance);
    ShowDlgItem(kField, kind != EditedText::kTolerance);
    ShowDlgItem(kFlagSettings, kind == EditedText::kFlag);
    CDrawEntity::FillTextStyleCombo(Item<CComboBox>(kStyle), false);

    ShowDlgItem(kLinesEditor, kind == EditedText::kLines);
    ShowDlgItem(kTextEditor, kind != EditedText::kLines);
    edit_.SubclassDlgItem(kind == EditedText::kLines ? kLinesEditor : kTextEditor, *this);
    ApplyFont();
    history_ = {ToEditLines(edited_.Text())};
    edit_.SetWindowText(history_.back());
    edit_.SetFocus();
    edit_.SetSel(kSelectText.Get() ? 0 : -1, -1);
    if (kMouseMove.Get()) SetCursorPos(edit_.GetWindowRect().TopLeft());

    ShowValues();
    selectionWatch_ = AddIdleHandler([this] {
        FollowSelection();
        return false;
    });
    return true;
}

bool CDialogTextEditor::PreTranslateMessage(const MSG& message) {
    if (message.message != WM_SYSKEYDOWN || message.wParam != 'F') return CGcUiDialog::PreTranslateMessage(message);
    SendCommand(kRemoveCodes);
    return true;
}

void CDialogTextEditor::OnInitMenu(CMenu& menu) {
    const bool hasLines = edited_.GetKind() == EditedText::kLines;
    for (const int command : {kCut, kCopy}) menu.EnableMenuItem(command, edit_.GetSel().start != edit_.GetSel().end);
    for (const int command : {kAlignX, kAlignY, kAlignByFirstLines}) menu.EnableMenuItem(command, hasLines);
    menu.EnableMenuItem(kPaste, os::ReadClipboard().text.has_value());
    menu.EnableMenuItem(kUndo, history_.size() > 1);
    menu.EnableMenuItem(kRemoveCodes, edited_.TextWithoutCodes().has_value());
    for (const Switch& item : kSwitches) menu.CheckMenuItem(item.command, item.setting.Get() == item.value);
}

void CDialogTextEditor::OnContextMenu(CWnd&, CPoint screenPoint) {
    CMenu menu = EditMenu();
    OnInitMenu(menu);
    menu.TrackPopupMenu(screenPoint, *this);
}

void CDialogTextEditor::OnCancel() {
    EndEditPrompt(*this);
}

void CDialogTextEditor::PostNcDestroy() {
    if (savedLayout_) ActivateKeyboardLayout(savedLayout_);
    savedLayout_ = 0;
    CGcUiDialog::PostNcDestroy();
}

void CDialogTextEditor::OnActivate(bool active, CWnd* other) {
    const bool staysWithEditor = active || (other && other->GetOwner() == this);
    if (!staysWithEditor && kKillFocus.Get()) PostCommand(kClose);
}

LineRange CDialogTextEditor::SelectedLines() const {
    const std::wstring& text = edit_.GetWindowText();
    const auto lineAt = [&text](int at) {
        return static_cast<size_t>(std::count(text.begin(), text.begin() + at, L'\n'));
    };
    const TextSelection selection = edit_.GetSel().Within(text);
    return {lineAt(selection.First()), lineAt(selection.Last())};
}

void CDialogTextEditor::FollowSelection() {
    if (IsWindow() && SelectedLines() != shownLines_) ShowValues();
}

void CDialogTextEditor::ShowValues() {
    shownLines_ = SelectedLines();
    const TextValues values = edited_.Values(shownLines_);
    auto& styles = Item<CComboBox>(kStyle);
    styles.SetCurSel(-1);
    if (values.styleId) CDrawEntity::SelectComboItemById(styles, values.styleId);

    filling_ = true;
    for (const auto& [id, value] :
         {std::pair{kHeight, values.height}, {kWidthFactor, values.widthFactor}, {kSpacing, values.spacing}}) {
        SetDlgItemText(id, FormatValue(value));
        EnableDlgItem(id, value != TextValues::kNotApplicable);
    }
    filling_ = false;
}

void CDialogTextEditor::ReplaceText(std::wstring_view text) {
    edit_.SetSel(0, -1);
    edit_.ReplaceSel(text);
}

void CDialogTextEditor::OnTextChanged() {
    const std::wstring& text = edit_.GetWindowText();
    if (text == history_.back()) return;
    history_.push_back(text);
    if (const DocumentLock lock; lock) edited_.SetText(FromEditLines(text));
}

void CDialogTextEditor::OnUndo() {
    if (history_.size() < 2) return;
    const std::wstring previous = history_[history_.size() - 2];
    ReplaceText(previous);
    history_.resize(history_.size() - 2);
}

// Rich text from another program keeps its look, as codes; what this program copied is plain already.
void CDialogTextEditor::OnPaste() {
    const os::ClipboardContent clipboard = os::ReadClipboard();
    if (edited_.GetKind() != EditedText::kLines && clipboard.fromOtherProgram && clipboard.richText) {
        if (const std::wstring codes = PastedRichText(*clipboard.richText); !codes.empty()) {
            edit_.ReplaceSel(codes);
            return;
        }
    }
    edit_.Paste();
}

void CDialogTextEditor::OnStyleChosen() {
    const GcDbObjectId style = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kStyle));
    if (const DocumentLock lock; lock && style) edited_.SetStyle(SelectedLines(), style);
}

// "0" may yet become "0.8", so a value is refused only when the user leaves it.
void CDialogTextEditor::BindValue(int id, std::wstring_view refusal, void (EditedText::*set)(LineRange, double)) {
    OnChange(id, [this, id, set] {
        const std::wstring text = GetDlgItemText(id);
        const double value = SystemUtil::TextToDouble(text);
        if (filling_ || value <= 0 || value > kLargestFieldReal) return;
        if (const DocumentLock lock; lock) (edited_.*set)(SelectedLines(), value);
    });
    OnFocusLost(id, [this, id, refusal] {
        const std::wstring text = GetDlgItemText(id);
        if (text.empty()) return;
        // The number the text begins with is taken, so beside a value not above 0 only its size refuses it.
        const double value = SystemUtil::TextToDouble(text);
        const bool tooLarge = value > kLargestFieldReal || IsBeyondDouble(text);
        if (value > 0 && !tooLarge) return;
        ShowValues();
        Refuse(tooLarge ? kTooLargeReal : refusal);
    });
}

void CDialogTextEditor::OnAlign(EditedText::Alignment alignment) {
    if (const DocumentLock lock; lock) edited_.Align(SelectedLines(), alignment);
    ShowValues();
}

// The upper arrow steps by -1.
void CDialogTextEditor::OnRenumber(NMUPDOWN& step) {
    const TextSelection selection = edit_.GetSel();
    const std::wstring selected = edit_.GetWindowText().substr(selection.First(), selection.Last() - selection.First());
    const std::wstring renumbered = ToEditLines(Renumber(FromEditLines(selected), -step.iDelta, lastNumber_));
    edit_.ReplaceSel(renumbered);
    edit_.SetFocus();
    edit_.SetSel(selection.First(), selection.First() + static_cast<int>(renumbered.size()));
}

// The desktop's character map copies what it gathers to the clipboard, from where it is pasted into the editor.
void CDialogTextEditor::OnSymbols() {
    os::ShellOpen(L"CharMap.exe");
}

// The typeface, size, bold and italic of the editor itself, not of the edited text.
void CDialogTextEditor::OnFont() {
    const std::optional<FontChoice> chosen = AskFont(EditorFont(), L"Формат шрифта");
    if (!chosen) return;
    CDrawEntity::WriteUserIni(kEditorSection, kFontFaceKey, chosen->font.face);
    kFontSize.Set(static_cast<int>(std::lround(chosen->points * kTwipsInPoint)));
    kFontStyle.Set((chosen->font.bold ? kBoldFont : 0) | (chosen->font.italic ? kItalicFont : 0));
    ApplyFont();
}

void CDialogTextEditor::ApplyFont() {
    edit_.SetFont(EditorFont().font);
}

}  // namespace mopc
