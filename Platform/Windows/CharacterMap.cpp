/*
 * Shows a dialog with a list of typefaces, a grid of the chosen one's characters and a line that
 * collects them. Choosing a typeface refills the grid; the grid reports picks and double clicks to
 * the dialog, which shows the code or appends the character to the line. The dialog lives on the
 * heap and deletes itself when its window is gone, and a static pointer to it keeps a second one
 * from opening.
 */
#include "Platform/Windows/CharacterMap.h"

#include <algorithm>

#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Fonts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/ScrollBar.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/Graphics/Glyphs.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Platform/Windows/Graphics/TextFormat.h"

namespace {

// kBar is the scroll bar inside the grid; the other ids belong to the dialog itself.
enum Control { kFace = 100, kGrid = 101, kChosen = 102, kChoose = 103, kCopy = 104, kCode = 105, kBar = 106 };

constexpr int kColumns = 20;
constexpr int kRows = 12;
constexpr int kCell = 26;
constexpr int kBarWidth = 17;
// The drafting font, whose characters a drawing shows as they are.
constexpr std::wstring_view kFirstFace = L"osifont";

// The characters of a font, a cell each. A click picks one; a double click, or Enter, chooses it.
class CharacterGrid : public CWnd {
public:
    void Show(std::vector<wchar_t> characters, const CFont& font) {
        characters_ = std::move(characters);
        font_ = font;
        // The pick and the first row are positions in the old list, so both are reset before
        // Update uses them.
        picked_ = 0;
        top_ = 0;
        Update();
    }

    std::optional<wchar_t> Picked() const {
        // With no characters picked_ is still 0, which the comparison turns into "nothing picked".
        return picked_ < characters_.size() ? std::optional(characters_[picked_]) : std::nullopt;
    }

    // The character of a code, if the font has it.
    bool Pick(wchar_t character) {
        const auto found = std::ranges::find(characters_, character);
        if (found == characters_.end()) return false;
        picked_ = static_cast<size_t>(found - characters_.begin());
        Update();
        return true;
    }

    // A script picks a character by itself or by its code, "U+2300".
    bool ScriptChoose(std::wstring_view text) override {
        const bool isCode = StartsWithNoCase(text, L"U+") && text.size() > 2;
        // "U+2300" gives 0x2300, and a single character gives itself. Any other text becomes 0,
        // which is then looked up like any code.
        const wchar_t character =
            isCode ? static_cast<wchar_t>(std::wcstoul(std::wstring(text.substr(2)).c_str(), nullptr, 16))
                   : (text.size() == 1 ? text[0] : 0);
        if (!Pick(character)) return false;
        // Pick itself tells the parent nothing, so the notification is sent here, as after a
        // click.
        NotifyParent(LBN_SELCHANGE);
        return true;
    }

protected:
    void PreSubclassWindow() override {
        if (!GetDlgItem(kBar))
            CreateOwned(std::make_unique<CScrollBar>(), WS_CHILD | WS_VISIBLE | SBS_VERT, {}, this, kBar);
        // The bar is created with an empty rectangle; this call gives it its place at the right
        // edge.
        OnSize(GetClientRect().Size());
    }

    void OnSize(CSize size) override {
        if (CWnd* bar = GetDlgItem(kBar)) bar->MoveWindow({size.cx - kBarWidth, 0, size.cx, size.cy});
        Update();
    }

    void OnPaint(CDC& dc) override {
        const CRect client = GetClientRect();
        dc.FillRect(client, GetSysColor(COLOR_WINDOW));
        dc.SetFont(font_);
        for (int row = 0; row < Rows(); ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // With top_ at 2, row 1 and column 5 show character (2 + 1) * 20 + 5 = 65. Cells
                // past the last character get a frame and nothing else.
                const size_t index = static_cast<size_t>((top_ + row) * kColumns + column);
                const CRect cell = CellRect(row, column);
                dc.FrameRect(cell, GetSysColor(COLOR_BTNSHADOW));
                if (index >= characters_.size()) continue;
                const bool picked = index == picked_;
                // The highlight is one pixel smaller on each side, so that the cell's frame stays
                // visible.
                if (picked)
                    dc.FillRect({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1},
                                GetSysColor(COLOR_HIGHLIGHT));
                dc.SetTextColor(GetSysColor(picked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
                dc.DrawText(std::wstring(1, characters_[index]), cell,
                            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            }
        }
    }

    // The grid reports with the codes of a list box, which is why the dialog can bind it with
    // OnSelChange and OnDoubleClick. The focus is taken even if the click hits an empty cell.
    void OnLButtonDown(UINT, CPoint point) override {
        SetFocus();
        if (PickAt(point)) NotifyParent(LBN_SELCHANGE);
    }

    void OnLButtonDblClk(UINT, CPoint point) override {
        if (PickAt(point)) NotifyParent(LBN_DBLCLK);
    }

    void OnMouseWheel(UINT, int delta, CPoint) override { ScrollTo(top_ - delta / 120 * 3); }

    void OnVScroll(int code, int position, CWnd*) override {
        const ScrollInfo info{LastRow() + 1, Rows(), top_};
        ScrollTo(info.After(code, position));
    }

    // Asks the dialog to pass on the arrow keys instead of moving the focus with them. Enter is
    // not asked for and is left to the dialog, whose OnOK chooses the picked character.
    UINT OnGetDlgCode() const override { return DLGC_WANTARROWS; }

    void OnKeyDown(UINT key) override {
        const int step = key == VK_LEFT    ? -1
                         : key == VK_RIGHT ? 1
                         : key == VK_UP    ? -kColumns
                         : key == VK_DOWN  ? kColumns
                                           : 0;
        if (step == 0) return CWnd::OnKeyDown(key);
        // Signed, so that a step up from the first row becomes negative instead of wrapping round.
        // A step that leaves the list at either end is ignored, and the pick stays where it was.
        const long long next = static_cast<long long>(picked_) + step;
        if (next < 0 || next >= static_cast<long long>(characters_.size())) return;
        picked_ = static_cast<size_t>(next);
        const int row = static_cast<int>(picked_ / kColumns);
        // The view moves no further than needed: with 12 rows in view from row 0, going to row 12
        // makes row 1 the first.
        if (row < top_) top_ = row;
        if (row >= top_ + Rows()) top_ = row - Rows() + 1;
        Update();
        NotifyParent(LBN_SELCHANGE);
    }

private:
    // At least 1, even when the window is lower than one cell.
    int Rows() const { return std::max(1, GetClientRect().Height() / kCell); }
    // Counted from 0: 41 characters end in row 40 / 20 = 2. The test for an empty list matters
    // because size() - 1 is unsigned and would wrap round.
    int LastRow() const { return characters_.empty() ? 0 : static_cast<int>((characters_.size() - 1) / kColumns); }

    CRect CellRect(int row, int column) const {
        // The extra pixel makes neighbours share a border line: the first cell spans 0 to 27, and
        // the second starts at 26.
        return {column * kCell, row * kCell, (column + 1) * kCell + 1, (row + 1) * kCell + 1};
    }

    bool PickAt(CPoint point) {
        // Without this test a click right of the last column would count as a cell of the next
        // row. Otherwise, with top_ at 2, the point (60, 30) gives (2 + 1) * 20 + 2 = 62.
        if (point.x >= kColumns * kCell) return false;
        const size_t index = static_cast<size_t>((top_ + point.y / kCell) * kColumns + point.x / kCell);
        if (index >= characters_.size()) return false;
        picked_ = index;
        Update();
        return true;
    }

    void ScrollTo(int row) {
        top_ = std::clamp(row, 0, std::max(0, LastRow() + 1 - Rows()));
        Update();
    }

    void Update() {
        const int pickedRow = static_cast<int>(picked_ / kColumns);
        if (pickedRow < top_ || pickedRow >= top_ + Rows())
            top_ = std::clamp(pickedRow - Rows() / 2, 0, std::max(0, LastRow() + 1 - Rows()));
        if (auto* bar = static_cast<CScrollBar*>(GetDlgItem(kBar))) bar->SetScrollInfo({LastRow() + 1, Rows(), top_});
        Invalidate();
    }

    std::vector<wchar_t> characters_;
    CFont font_;
    size_t picked_ = 0;
    int top_ = 0;  // the first row in view
};

using namespace ui;
// The grid is 538 by 313: 20 cells of 26, the closing border line and the bar's 17 across; 12
// cells and the closing line down.
const DialogTemplate kTemplate{
    1, L"Таблица символов",
    Column{
        Row{L"Шрифт:", DropList(kFace).Width(260), Stretch(), Label(kCode).Width(150)},
        Custom(kGrid, kColumns* kCell + kBarWidth + 1, kRows* kCell + 1),
        Row{L"Для копирования:", Edit(kChosen).Width(260), Button(kChoose, L"Выбрать"), Button(kCopy, L"Копировать")},
    }};

class CharacterMap : public CDialog {
public:
    explicit CharacterMap(std::wstring_view face) : CDialog(kTemplate), face_(face) {
        OnSelChange(kFace, [this] { ShowFace(); });
        OnSelChange(kGrid, [this] { ShowCode(); });
        OnDoubleClick(kGrid, [this] { Choose(); });
        OnClick(kChoose, [this] { Choose(); });
        OnClick(kCopy, [this] {
            // An empty line is not copied, so the clipboard keeps what it held.
            if (const std::wstring chosen = GetDlgItemText(kChosen); !chosen.empty())
                os::WriteClipboard({chosen, std::nullopt});
        });
    }

    // Does not own the dialog. It is set once Create has succeeded and cleared in PostNcDestroy,
    // just before the object is deleted.
    static inline CharacterMap* open = nullptr;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Control(dx, kGrid, grid_); }

    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        auto& faces = Item<CComboBox>(kFace);
        for (const std::wstring& face : os::FontFaces()) faces.AddString(face);
        // Tries the requested typeface, then kFirstFace, and settles for the first in the list if
        // neither is there.
        if (faces.SelectString(-1, face_.empty() ? kFirstFace : face_) < 0 && faces.SelectString(-1, kFirstFace) < 0)
            faces.SetCurSel(0);
        ShowFace();
        grid_.SetFocus();  // the arrows and the wheel move in the grid at once
        // False says that the focus has already been set here, so the dialog leaves it alone.
        return false;
    }

    // The window is destroyed rather than a modal loop ended; PostNcDestroy then frees the object.
    void OnCancel() override { DestroyWindow(); }
    void OnOK() override { Choose(); }
    void PostNcDestroy() override {
        open = nullptr;
        delete this;
    }

private:
    void ShowFace() {
        const CFont font{.height = 18, .face = Item<CComboBox>(kFace).GetWindowText()};
        grid_.Show(glyphs::Characters(font), font);
        // Show resets the pick without notifying the dialog, so the code label is refreshed here.
        ShowCode();
    }

    void ShowCode() {
        const auto picked = grid_.Picked();
        // At least four digits: "A" gives U+0041. With nothing picked the label is cleared.
        SetDlgItemText(kCode, picked ? Format(L"U+%04X", static_cast<unsigned>(*picked)) : L"");
    }

    void Choose() {
        // Appends to the text as it stands in the edit, including whatever the user has typed or
        // deleted there.
        if (const auto picked = grid_.Picked()) SetDlgItemText(kChosen, GetDlgItemText(kChosen) + *picked);
    }

    std::wstring face_;
    CharacterGrid grid_;
};

}  // namespace

void ShowCharacterMap(std::wstring_view face) {
    // A window that is already open is only activated; `face` has no effect on it.
    if (CharacterMap::open) return SetActiveWindow(*CharacterMap::open);
    auto* map = new CharacterMap(face);
    if (!map->Create()) {
        delete map;
        return;
    }
    CharacterMap::open = map;
    map->ShowWindow(SW_SHOW);
}

CWnd* GetCharacterMap() {
    return CharacterMap::open;
}

namespace {

// The constant exists for its initializer, which registers the program during static
// initialization. Opened this way, the map gets no typeface and starts with kFirstFace if it can.
const bool kOpensFromTheShell = [] {
    os::AddDesktopProgram(L"CharMap.exe", [] { ShowCharacterMap(); });
    return true;
}();

}  // namespace
