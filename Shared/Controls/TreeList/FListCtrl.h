// The tree-list: a table whose rows form a tree, and whose cells have a text, a picture, a check box and a number and
// are edited in place. Several dialogs keep their data in nothing else, and often never show it.
//
//     ui::Control<CListCtrl>(kRows)                                   // in the template
//     DDX_Control(dx, kRows, m_List);                                 // in DoDataExchange
//     OnNotification(kRows, FLN_ENDEDIT, &CDialogList::OnEndEdit);    // void or int OnEndEdit(XFList_Notify&)
//
// Changes are cheap: lines, widths and the picture are brought up to date once, when the user is next to see them, so
// an owner never suspends or asks for redrawing. A row that is gone, or a column that is not there, reads as empty and
// takes no writes. Rows, columns and profiles end with the window, without notifications.
//
// In a script, ROW counts the shown rows. ":cell ID ROW COLUMN TEXT" edits the cell, except that the texts "[x]" and
// "[ ]" set its check box, "[...]" presses its button, "[+]" and "[-]" expand and collapse the row and "[.]" only
// focuses it. ":choose" focuses the first shown cell with the text, or else clicks that column caption. ":print" gives
// the shown rows, with "[x]", "[ ]" or "[?]" before the text of a cell that has a check box.
#pragma once

#include "Platform/Windows/Controls/ListCtrl.h"
#include "Shared/Controls/TreeList/FListRows.h"
#include "Shared/Controls/TreeList/SortHeaderCtrl.h"

class CFListCtrl : public CListCtrl {
public:
    CFListCtrl();
    ~CFListCtrl() override;

    // Profiles. The index -1 is the default profile, which starts with no decoration and no editor. An index that
    // names no profile reads as the default one and takes no writes.
    int AddControlProfile(int kind);
    XFList_ControlProfile& GetProfile(int profile);  // an existing profile, or the default one
    int GetProfileKind(int profile) const { return Profile(profile).kind; }
    void SetProfileKind(int profile, int kind);
    // The pictures of the check box's states: on, off and the third; -1 draws the standard box. Null pointers are
    // skipped.
    void GetProfileCheckImages(int profile, int* on, int* off, int* third) const;
    void SetProfileCheckImages(int profile, int on, int off, int third);
    // The choices of a drop-down, in the order added.
    void AddProfileListItem(int profile, std::wstring_view text, int data);
    const std::vector<FListChoice>& GetProfileListItems(int profile) const { return Profile(profile).items; }
    // What a drop-down opens with.
    FListChoice GetProfileDefaultItem(int profile) const { return Profile(profile).current; }
    void SetProfileDefaultItem(int profile, std::wstring_view text, int data);

    // Columns. The column -1 appends, or deletes the last one. Cells start with the profile of their column.
    int GetFColumnCount() const { return static_cast<int>(columns_.size()); }
    int InsertFColumn(int column, std::wstring_view text, int width, ColumnFormat format = LVCFMT_LEFT,
                      int profile = -1);
    void DeleteFColumn(int column);
    std::wstring GetFColumnText(int column) const;
    void SetFColumnText(int column, std::wstring_view text);
    // The column that shows the tree; -1 in a flat list.
    int GetTreeColumn() const { return treeColumn_; }
    void SetTreeColumn(int column);
    // Fits the column to its shown texts. The only column of a list without a header is fitted by itself.
    void UpdateFColumnWidth(int column);
    CSortHeaderCtrl& UseMergedHeader();

    // Rows. `where` is FLIP_LAST, FLIP_FIRST, FLIP_SORTED or the sibling to follow. The text, the picture and the
    // profile go into the tree column, or else the first. A new row is collapsed.
    POSITION InsertFRow(POSITION parent, POSITION where, std::wstring_view text = {}, int image = -1, int profile = -1);
    // With its descendants; kRootRow deletes all rows.
    void DeleteFRow(POSITION row);
    void ExchangeFRows(POSITION a, POSITION b);
    bool IsValidRow(POSITION row) const;
    int GetFChildCount(POSITION row) const;
    // A copy, so rows may be deleted or added while walking it.
    std::vector<POSITION> GetFChildren(POSITION row = kRootRow) const;
    POSITION GetNextFRow(POSITION row, FListRelation relation) const;
    POSITION FindIndex(POSITION parent, int index) const;
    // Searches the children of `parent`, from `start` on if that is given.
    POSITION FindFRow(POSITION parent, POSITION start, int column, std::wstring_view text,
                      bool ignoreCase = false) const;
    void Collapse(POSITION row, bool collapse);
    // A row without children counts as collapsed.
    bool IsCollapsed(POSITION row) const;
    bool IsFRowVisible(POSITION row) const;
    int GetFRowListIndex(POSITION row) const;  // -1 when it is not shown
    int GetFRowLevel(POSITION row) const;      // 1 at the top
    bool GetFRowBold(POSITION row) const;
    void SetFRowBold(POSITION row, bool bold);
    bool GetFRowItalic(POSITION row) const;
    void SetFRowItalic(POSITION row, bool italic);
    // Redraws the row's line when it is shown.
    void UpdateFRow(POSITION row);

    // Cells.
    std::wstring GetFItemText(POSITION row, int column) const { return Cell(row, column).text; }
    void SetFItemText(POSITION row, int column, std::wstring_view text);
    int GetFItemImage(POSITION row, int column) const { return Cell(row, column).image; }
    void SetFItemImage(POSITION row, int column, int image);
    int GetFItemData(POSITION row, int column) const { return Cell(row, column).data; }
    void SetFItemData(POSITION row, int column, int data);
    int GetFItemCheck(POSITION row, int column) const { return Cell(row, column).check; }
    void SetFItemCheck(POSITION row, int column, int state);
    int GetFItemProfile(POSITION row, int column) const { return Cell(row, column).profile; }
    void SetFItemProfile(POSITION row, int column, int profile);
    void SetFRowProfiles(POSITION row, std::initializer_list<int> profiles);

    // The focus. It stays where it is while an editor is open.
    void Select(POSITION row, int column = 0, bool ensureVisible = true);
    POSITION GetFocusFRow() const { return focusRow_; }
    int GetFocusFColumn() const { return IsRowSelect() ? -1 : focusColumn_; }
    // On at first: whole rows take the focus, and check boxes, buttons and editors do not react.
    bool IsRowSelect() const { return style_ & FLS_ROWSELECT; }
    void SetRowSelect(bool rowSelect);
    // Only the bits of `mask` change; a mask of 0 lets every bit change.
    void ModifyFStyle(int remove, int add, int mask = 0);
    // False when there is no such cell on a line; without a column it still scrolls to the row.
    bool EnsureVisible(POSITION row, int column);
    // The open in-place editor; null if there is none.
    CWnd* GetEditor() const { return editor_.Get(); }
    // Ends it as that key would: Esc discards the text; Enter, Tab, Up and Down commit it, and all but Enter move on.
    void EndEdit(UINT key = VK_RETURN);
    // Opens the focus cell's editor or presses its button for a WM_KEYDOWN, WM_SYSKEYDOWN (Alt with Up or Down),
    // WM_CHAR, WM_LBUTTONDOWN (on the cell's button) or WM_LBUTTONDBLCLK, as the cell's profile says; ends the open
    // editor for FLN_INPLACEEND with the editor's record. Returns kFListKeepEditor when the editor stays open.
    LRESULT InplaceControl(UINT message, UINT key, XFList_InplaceNotify* record = nullptr);

    // Sorting is stable, and no row passes a totals row ("Всего", "Итого"): the comparison never sees one.
    using Comparison = std::function<int(int column, POSITION a, POSITION b)>;
    // In place of CompareNatural of the two texts. It need not be a strict order, but must leave the rows alone.
    void SetComparison(Comparison comparison) { comparison_ = std::move(comparison); }
    // In the direction that the column has.
    void Sort(int column, POSITION parent, bool recursive);
    // The whole tree; the column keeps the direction.
    void Sort(int column, bool descending);
    // Runs of digits by their value, other runs by their character codes, so case matters. Gives -1, 0 or 1.
    static int CompareNatural(std::wstring_view a, std::wstring_view b);

    // Look.
    void SetFRowLineCount(int lines);
    // -1 draws the built-in box. Null pointers are skipped.
    void SetTreeButtonImages(int collapsed, int expanded);
    void GetTreeButtonImages(int* collapsed, int* expanded) const;
    // The height of a line as the list shows it when `actual` and there is one; else as the font and the lines per
    // row make it.
    int GetFRowHeight(bool actual) const;
    // Holds back bringing the lines and the picture up to date: false holds one level more, true releases one, and
    // `reset` releases all. Calls nest.
    void SetFRedraw(bool redraw, bool reset = false);
    // `row` and `column` matter only for their own scopes.
    void SetColor(int scope, POSITION row, int column, COLORREF text, COLORREF background);
    COLORREF GetColor(FListColorKind kind, POSITION row, int column) const;
    // Empty when the cell has no such part. The parts of rows and columns ask for no cell.
    CRect GetFRect(POSITION row, int column, FListPart part);
    // Draws a part of a cell at the cell's own origin, or the list's background, or asks for the part under the
    // header or of a column to be painted again. False, and no rectangle, when the cell has no such part.
    bool DrawElement(FListElement element, CDC& dc, POSITION row, int column, CRect* rect = nullptr);

    int GetItemHeight() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool PreTranslateMessage(const MSG& message) override;

    bool ScriptChoose(std::wstring_view text) override;
    bool ScriptCell(int line, int column, std::wstring_view text) override;
    bool ScriptDoubleClick() override;
    std::wstring ScriptPrint() const override;

protected:
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;
    void DrawBackground(CDC& dc) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;
    void OnLButtonDown(UINT, CPoint point) override { OnMouseClick(point, false); }
    void OnLButtonDblClk(UINT, CPoint point) override { OnMouseClick(point, true); }
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;
    // The focus cell is marked only while the list has the keyboard.
    void OnSetFocus(CWnd*) override { Invalidate(); }
    void OnKillFocus(CWnd*) override { Invalidate(); }
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;
    void OnHScroll(int code, int position, CWnd* bar) override;
    void OnVScroll(int code, int position, CWnd* bar) override;
    void OnSize(CSize size) override;
    void OnSysColorChange();

private:
    struct XFList_Column {
        std::wstring text;
        ColumnFormat format = LVCFMT_LEFT;
        int profile = -1;
        bool descending = false;
        FListColors colors{};
    };
    struct CellPlace {
        POSITION row;
        int column = -1;
    };

    // An owner's handler may destroy the window and delete this object. The helpers that can lead to one tell of that
    // by giving false or nothing, and then no member may be touched.

    // FListCtrl.cpp
    bool IsColumn(int column) const { return column >= 0 && column < GetFColumnCount(); }
    const XFList_ControlProfile& Profile(int profile) const;
    XFList_ControlProfile* WritableProfile(int profile);  // null when the index names no profile
    const XFList_Item& Cell(POSITION row, int column) const;
    XFList_Item* CellToChange(POSITION row, int column);
    int CellKind(POSITION row, int column) const { return GetProfileKind(Cell(row, column).profile); }
    XFList_Notify MakeRecord(POSITION row, int column) const;
    std::optional<LRESULT> Notify(int code, XFList_Notify& record);
    bool Notify(int code, POSITION row, int column = -1);
    bool Accepted(int code, XFList_Notify& record);

    // FListTree.cpp. These find any row but the root.
    const XFList_Row* FindRow(POSITION row) const;
    XFList_Row* RowToChange(POSITION row);
    POSITION RowOnLine(int line) const;
    int LastLine() const { return static_cast<int>(rows_.Lines().size()) - 1; }
    bool DeleteRow(POSITION row);

    // FListSorting.cpp
    void SortChildren(XFList_Row& parent, int column, bool recursive);
    void OnHeaderClicked(NMHEADER& click);

    // FListLayout.cpp
    // Brings the lines of the row and its shown descendants in step with the tree; with `renumber` at once. A row
    // has a line exactly when its ancestors are expanded, so a row hidden in the tree is not shown, nor one shown
    // there hidden.
    void ShowFRow(POSITION row, bool show, bool renumber);
    void LinesChanged();
    void ContentChanged();
    void OnSetRedraw(bool redraw);
    void UpdateLines();
    void UpdateView();
    int SquareSize() const;
    CFont RowFont(const XFList_Row& row) const;
    CRect PartOfCell(POSITION row, int column, CRect cell, FListPart part) const;
    CellPlace HitTest(CPoint point);

    // FListDrawing.cpp
    bool OnEraseBkgnd(CDC& dc);
    CDC UpdateMemDC(const CDC& target, const CRect& rect);
    void DrawFItem(CDC target, const XFList_Row& row, int column, const CRect& cellRect);
    std::optional<CRect> DrawCellElement(FListElement element, CDC& dc, const XFList_Row& row, int column,
                                         const CRect& cell) const;
    void DrawTreeButton(CDC& dc, const XFList_Row& row, const CRect& square) const;
    void DrawCheckBox(CDC& dc, const XFList_Item& item, const CRect& square) const;
    void DrawImage(CDC& dc, int image, const CRect& square) const;

    // FListInput.cpp
    bool TakeFocus();  // false too when the owner keeps an editor open
    bool SelectCell(CellPlace place);
    void OnMouseClick(CPoint point, bool isDouble);
    void ClickCheckBox();
    bool TakesDialogKey(UINT key) const;
    bool MoveByKey(UINT key);
    CellPlace KeyTarget(UINT key) const;
    CellPlace EntryTarget(UINT key) const;
    int LastColumn() const;

    // FListEditing.cpp
    bool IsFocusCell(POSITION row, int column) const;
    int FocusKind() const;  // 0 unless a cell has the focus
    bool FocusHasDropDown() const;
    CRect EditorRect();
    template <class Editor>
    Editor& CreateEditor(UINT style);
    void OpenEditor(std::optional<wchar_t> typed = {});
    void OpenEdit(std::wstring_view text);
    void OpenDropDown(const XFList_ControlProfile& profile);
    void PressButton();
    LRESULT OnInplaceControlNotify(XFList_InplaceNotify& record);
    LRESULT EndInplace(XFList_InplaceNotify& ended);
    void DiscardEditor();

    // FListScript.cpp
    bool ScriptEdit(std::wstring_view text);

    FListRows rows_;
    std::vector<XFList_Column> columns_;
    XFList_ControlProfile defaultProfile_;
    std::vector<XFList_ControlProfile> profiles_;
    Comparison comparison_;
    CSortHeaderCtrl header_;

    POSITION focusRow_;
    int focusColumn_ = -1;
    HWND editor_;  // always on the focus cell

    int style_ = FLS_ROWSELECT;
    int treeColumn_ = -1;
    int linesPerRow_ = 1;
    int collapsedImage_ = -1;
    int expandedImage_ = -1;
    FListColors selectionColors_{FLCOLOR_HIGHLIGHT, FLCOLOR_HIGHLIGHT};
    FListColors focusColors_{FLCOLOR_HIGHLIGHT, FLCOLOR_HIGHLIGHT};

    static constexpr UINT kUpdateViewMessage = WM_USER;
    bool linesAreStale_ = false;
    bool updateIsPending_ = false;
    int redrawHeld_ = 0;
    CBitmap memoryBitmap_;  // of the cell being drawn
};
