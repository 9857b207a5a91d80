// The tree-list: its profiles, columns, cells and focus, and how it notifies its owner.
#include "Shared/Controls/TreeList/FListCtrl.h"

#include <utility>

#include "Shared/Controls/TreeList/FListEditors.h"
#include "Shared/Foundation/Log.h"

// Keeps the columns, profiles, cells and focus of the list in step and reports to its owner. The
// cell and profile setters look their target up first and write nothing when the lookup gives
// null, while reads fall back to a blank cell or the default profile. Changes to the columns
// discard the open editor before any index moves, because the editor sits on the focus cell.
// Notifications pass through one function that also finds out whether the owner's handler has
// destroyed the list.
CFListCtrl::CFListCtrl() {
    OnMessage(kUpdateViewMessage, &CFListCtrl::UpdateView);
    OnMessage(WM_SETREDRAW, [this](WPARAM redraw, LPARAM) -> LRESULT {
        OnSetRedraw(redraw != 0);
        return 0;
    });
    OnMessage(WM_SYSCOLORCHANGE, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
        OnSysColorChange();
        return DefWindowProc(WM_SYSCOLORCHANGE, wParam, lParam);
    });
    for (const int editor : {CFList_Edit::kId, CFList_ComboBox::kId})
        OnNotification(editor, FLN_INPLACEEND, &CFListCtrl::OnInplaceControlNotify);
    OnNotification(kHeaderId, HDN_ITEMCLICK, &CFListCtrl::OnHeaderClicked);
    OnNotification(kHeaderId, HDN_ITEMCHANGED, &CFListCtrl::TakeFocus);
    // A false from TakeFocus can also mean that the list is gone, so the column is fitted only
    // after a true.
    OnNotification<NMHEADER>(kHeaderId, HDN_DIVIDERDBLCLICK, [this](NMHEADER& click) {
        if (TakeFocus()) UpdateFColumnWidth(click.iItem);
    });
}

CFListCtrl::~CFListCtrl() {
    DiscardEditor();
}

// The list's colours are read from the system's at each paint, so a change needs nothing more than the next paint.
void CFListCtrl::OnSysColorChange() {
    LogDebug("CFListCtrl::OnSysColorChange");
}

// The owner may be half destroyed by now, so it is told nothing.
void CFListCtrl::OnDestroy() {
    DiscardEditor();
    rows_.Clear();
    columns_.clear();
    // The default profile, the style and the comparison are not reset, so a window made again
    // starts with them.
    profiles_.clear();
    header_.ClearMergedCells();
    focusRow_ = {};
    focusColumn_ = -1;
    linesAreStale_ = updateIsPending_ = false;
    redrawHeld_ = 0;  // a window made again starts free
}

int CFListCtrl::AddControlProfile(int kind) {
    // Growing the vector may move the profiles, so a reference from GetProfile must not be kept
    // across this call.
    profiles_.push_back({.kind = kind});
    return static_cast<int>(profiles_.size()) - 1;
}

const XFList_ControlProfile& CFListCtrl::Profile(int profile) const {
    return profile >= 0 && profile < std::ssize(profiles_) ? profiles_[profile] : defaultProfile_;
}

XFList_ControlProfile& CFListCtrl::GetProfile(int profile) {
    // The caller gets a writable reference and may change the look through it, so the repaint is
    // asked for in advance.
    Invalidate();
    // An index that names no profile ends at the default one here, and a write would change that
    // for all its cells. WritableProfile therefore checks the index before it calls this.
    return const_cast<XFList_ControlProfile&>(Profile(profile));
}

XFList_ControlProfile* CFListCtrl::WritableProfile(int profile) {
    // With two profiles, -1, 0 and 1 pass, and -2 and 2 give null.
    if (profile != -1 && (profile < 0 || profile >= std::ssize(profiles_))) return nullptr;
    return &GetProfile(profile);
}

void CFListCtrl::SetProfileKind(int profile, int kind) {
    if (XFList_ControlProfile* found = WritableProfile(profile)) found->kind = kind;
}

void CFListCtrl::GetProfileCheckImages(int profile, int* on, int* off, int* third) const {
    const XFList_ControlProfile& found = Profile(profile);
    if (on) *on = found.imageOn;
    if (off) *off = found.imageOff;
    if (third) *third = found.imageThird;
}

void CFListCtrl::SetProfileCheckImages(int profile, int on, int off, int third) {
    XFList_ControlProfile* found = WritableProfile(profile);
    if (!found) return;
    found->imageOn = on;
    found->imageOff = off;
    found->imageThird = third;
}

void CFListCtrl::AddProfileListItem(int profile, std::wstring_view text, int data) {
    if (XFList_ControlProfile* found = WritableProfile(profile)) found->items.push_back({std::wstring(text), data});
}

void CFListCtrl::SetProfileDefaultItem(int profile, std::wstring_view text, int data) {
    if (XFList_ControlProfile* found = WritableProfile(profile)) found->current = {std::wstring(text), data};
}

int CFListCtrl::InsertFColumn(int column, std::wstring_view text, int width, ColumnFormat format, int profile) {
    DiscardEditor();
    // Any index that is not an existing column appends: with three columns, -1, 3 and 9 all become
    // 3.
    if (!IsColumn(column)) column = GetFColumnCount();
    columns_.insert(columns_.begin() + column, {std::wstring(text), format, profile});
    // The rows must gain their cell at the same index as columns_, since Cell checks a column
    // against columns_ only and then indexes the row's cells with it.
    rows_.InsertColumn(column, profile);
    InsertColumn(column, text, format, width);
    ContentChanged();
    return column;
}

void CFListCtrl::DeleteFColumn(int column) {
    // Only -1 stands for the last column here; other unknown indexes are ignored. In a list
    // without columns it stays -1 and the next line returns.
    if (column == -1) column = GetFColumnCount() - 1;
    if (!IsColumn(column)) return;
    DiscardEditor();
    columns_.erase(columns_.begin() + column);
    rows_.RemoveColumn(column);
    DeleteColumn(column);
    if (columns_.empty()) header_.ClearMergedCells();
    // With three columns and the focus in column 2, deleting one moves the focus to column 1.
    // Deleting the only column gives -1.
    focusColumn_ = std::min(focusColumn_, GetFColumnCount() - 1);
}

std::wstring CFListCtrl::GetFColumnText(int column) const {
    return IsColumn(column) ? columns_[column].text : std::wstring();
}

void CFListCtrl::SetFColumnText(int column, std::wstring_view text) {
    if (!IsColumn(column)) return;
    columns_[column].text = text;
    // The header's item is read, changed and written back, so what else it holds stays as it was.
    HeaderItem item = GetHeaderCtrl().GetItem(column);
    item.text = text;
    GetHeaderCtrl().SetItem(column, std::move(item));
}

void CFListCtrl::SetTreeColumn(int column) {
    treeColumn_ = column;
    ContentChanged();
}

CSortHeaderCtrl& CFListCtrl::UseMergedHeader() {
    if (!header_.IsWindow()) header_.SubclassWindow(GetHeaderCtrl());
    return header_;
}

const XFList_Item& CFListCtrl::Cell(POSITION row, int column) const {
    // Static, so that the reference returned for a missing cell outlives the call.
    static const XFList_Item kBlank;
    const XFList_Row* found = FindRow(row);
    return found && IsColumn(column) ? found->cells[column] : kBlank;
}

XFList_Item* CFListCtrl::CellToChange(POSITION row, int column) {
    XFList_Row* found = RowToChange(row);
    return found && IsColumn(column) ? &found->cells[column] : nullptr;
}

void CFListCtrl::SetFItemText(POSITION row, int column, std::wstring_view text) {
    if (XFList_Item* cell = CellToChange(row, column)) cell->text = text;
}

void CFListCtrl::SetFItemImage(POSITION row, int column, int image) {
    if (XFList_Item* cell = CellToChange(row, column)) cell->image = image;
}

void CFListCtrl::SetFItemData(POSITION row, int column, int data) {
    if (XFList_Item* cell = CellToChange(row, column)) cell->data = data;
}

void CFListCtrl::SetFItemCheck(POSITION row, int column, int state) {
    if (XFList_Item* cell = CellToChange(row, column)) cell->check = state;
}

void CFListCtrl::SetFItemProfile(POSITION row, int column, int profile) {
    if (XFList_Item* cell = CellToChange(row, column)) cell->profile = profile;
}

void CFListCtrl::SetFRowProfiles(POSITION row, std::initializer_list<int> profiles) {
    int column = 0;
    // Profiles beyond the last column are dropped by the setter, and columns beyond the end of the
    // list keep theirs.
    for (const int profile : profiles) SetFItemProfile(row, column++, profile);
}

void CFListCtrl::Select(POSITION row, int column, bool ensureVisible) {
    LogDebug("CFListCtrl::Select");
    if (editor_) return;
    // An unknown row clears the focus, and the owner is told of that like any other move.
    if (!FindRow(row)) row = {};
    // With three columns, column 7 becomes 2. In row selection the stored column is -1, so a call
    // that differs only in its column counts as no change.
    column = IsRowSelect() ? -1 : std::min(column, GetFColumnCount() - 1);
    if (row == focusRow_ && column == focusColumn_) return;
    // The new row is stored before the old one is redrawn, so that the old line no longer counts
    // as focused.
    UpdateFRow(std::exchange(focusRow_, row));
    focusColumn_ = column;
    UpdateFRow(row);
    if (ensureVisible) EnsureVisible(row, column);
    // This comes last because the handler may destroy the list.
    Notify(FLN_SELCHANGED, row, column);
}

void CFListCtrl::SetRowSelect(bool rowSelect) {
    ModifyFStyle(FLS_ROWSELECT, rowSelect ? FLS_ROWSELECT : 0);
}

void CFListCtrl::ModifyFStyle(int remove, int add, int mask) {
    if (mask == 0) mask = ~0;
    // Clearing comes before setting, so a bit in both arguments ends up set; SetRowSelect(true)
    // relies on this. From 0110, removing 0110 and adding 0001 under the mask 0011 gives 0101.
    style_ = (style_ & ~(remove & mask)) | (add & mask);
    if (IsRowSelect()) DiscardEditor();
    ContentChanged();
}

XFList_Notify CFListCtrl::MakeRecord(POSITION row, int column) const {
    const XFList_Item& cell = Cell(row, column);
    return {{}, row, column, cell.text, cell.data, IsCollapsed(row), cell.check, cell.profile};
}

std::optional<LRESULT> CFListCtrl::Notify(int code, XFList_Notify& record) {
    const HWND handle = GetSafeHwnd();
    if (!handle) return kFListAccept;
    const LRESULT answer = NotifyParent(code, record);
    // The handle is a local copy and `this` is only compared, so the test reads no member of an
    // object that may be gone.
    return handle.Get() == this ? std::optional(answer) : std::nullopt;
}

bool CFListCtrl::Notify(int code, POSITION row, int column) {
    XFList_Notify record = MakeRecord(row, column);
    // True means only that the list still exists, even if the owner answered with a refusal.
    return Notify(code, record).has_value();
}

bool CFListCtrl::Accepted(int code, XFList_Notify& record) {
    const std::optional<LRESULT> answer = Notify(code, record);
    // A refusal and a destroyed list both give false, and the caller cannot tell them apart.
    return answer && !(*answer & kFListCancel);
}
