/*
 * Works out how much room each control and container needs, from the leaves up. Measure builds a
 * Box for a node after those of its children, evens out captions or grid columns, and then sums up
 * the sizes, so these steps can't change places. Growth flags travel up the same way, for the
 * arranging pass to share out spare room. GapBetween and GroupPadding serve both passes, which
 * must agree on them or the contents would not fit the measured size.
 */
#include "Platform/Windows/Layout/Measure.h"

#include <algorithm>
#include <numeric>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/TextFormat.h"

namespace ui {
namespace {

constexpr int kFieldHeight = 22;
constexpr int kFieldPadding = 10;
constexpr int kEditWidth = 70;
constexpr int kComboWidth = 130;
constexpr int kComboArrowWidth = 24;
constexpr CSize kButtonSize{80, 24};
constexpr int kButtonPadding = 20;
constexpr CSize kSmallButtonSize{26, kFieldHeight};
constexpr int kSmallButtonCharacters = 3;
constexpr CSize kMarkSize{16, 17};  // of a check box or a radio button
constexpr int kMarkToCaption = 8;
constexpr int kLabelSlack = 2;  // the toolkit's text may come out a pixel wider than ours
constexpr int kBlankLabelWidth = 60;
constexpr CSize kListSize{180, 140};
constexpr CSize kSpinSize{16, kFieldHeight};
constexpr CSize kProgressSize{200, 16};
constexpr int kLineThickness = 2;
constexpr CSize kTabsFrame{10, 32};
constexpr int kGroupPadding = 8;
constexpr int kGroupCaptionHeight = 22;

CSize Larger(CSize a, CSize b) {
    return {std::max(a.cx, b.cx), std::max(a.cy, b.cy)};
}

// At least one line high even for an empty text, and at least as wide as the wrap width. A single
// word longer than that width makes it wider, because words are not broken.
CSize CaptionSize(const LayoutNode& node) {
    const CFont font;
    const unsigned format = node.wrapWidth > 0 ? DT_WORDBREAK : DT_LEFT;
    return Larger(MeasureText(font, node.text, format, node.wrapWidth), {node.wrapWidth, font.LineHeight()});
}

// The room for the characters and lines that the template asks for.
CSize RequestedTextSize(const LayoutNode& node) {
    const CFont font;
    return {node.chars * font.TextExtent(L"0").cx, node.lines * font.LineHeight()};
}

CSize LabelSize(const LayoutNode& node) {
    const CSize text = Larger(CaptionSize(node), RequestedTextSize(node));
    // An empty label with an id of its own gets a width of 60, as its text may be set later; one
    // with IDC_STATIC stays almost as narrow as its text.
    const bool widthUnknown = text.cx == 0 && node.size.cx == 0 && node.id != IDC_STATIC;
    return {widthUnknown ? kBlankLabelWidth : text.cx + kLabelSlack, text.cy + kLabelSlack};
}

CSize ButtonSize(const LayoutNode& node) {
    const CSize text = Larger(CaptionSize(node), RequestedTextSize(node));
    // "..." or ">>" count as small, and so does an empty text; "OK" does not, because it has
    // letters.
    const bool isSmall = Length(node.text) <= kSmallButtonCharacters && std::ranges::none_of(node.text, IsLetter);
    if (isSmall)
        return Larger({text.cx + kFieldPadding, 0}, node.size.cx > 0 ? CSize{0, kFieldHeight} : kSmallButtonSize);
    const CSize needed{text.cx + kButtonPadding, text.cy + kFieldPadding};
    // A caption 40 wide needs 60 and gets the usual 80; one of 70 gets 90. An explicit width lifts
    // the minimum of 80, but the caption must still fit.
    return Larger(needed, {node.size.cx > 0 ? 0 : kButtonSize.cx, kButtonSize.cy});
}

CSize ChoiceSize(const LayoutNode& node) {
    // A choice with BS_PUSHLIKE is drawn as a button, so it is measured as one.
    if (node.style & BS_PUSHLIKE) return ButtonSize(node);
    const CSize text = Larger(CaptionSize(node), RequestedTextSize(node));
    // A caption 50 wide gives 16 + 8 + 50 = 74; without a caption the mark stands alone at 16.
    return {kMarkSize.cx + (text.cx > 0 ? kMarkToCaption + text.cx : 0), std::max(kMarkSize.cy, text.cy + kLabelSlack)};
}

// Edits, combo boxes and lists may be made smaller than their usual size.
CSize FieldSize(const LayoutNode& node, CSize usual, int decorationWidth) {
    const CSize text = RequestedTextSize(node);
    if (node.chars > 0) usual.cx = text.cx + decorationWidth;
    // One extra pixel per line: three lines of 16 take 48 + 3 + 10 = 61.
    if (node.lines > 1) usual.cy = text.cy + node.lines + kFieldPadding;
    // Comes after the character and line counts, so an explicit size wins over them.
    if (node.size.cx > 0) usual.cx = node.size.cx;
    if (node.size.cy > 0) usual.cy = node.size.cy;
    // Comes last, so the widest item is readable even if the explicit width is smaller.
    for (const std::wstring& item : node.items)
        usual.cx = std::max(usual.cx, CFont().TextExtent(item).cx + decorationWidth);
    return usual;
}

CSize TabsSize(const LayoutNode& node, const Resources& resources) {
    CSize page;
    for (int id : node.pages) {
        // A page whose template is not found adds nothing to the size.
        if (const DialogTemplate* found = resources.FindDialog(id)) page = Larger(page, found->NaturalSize());
    }
    return {page.cx + kTabsFrame.cx, page.cy + kTabsFrame.cy};
}

// The items one after another `along` one side. A space has no extent across.
CSize SequenceSize(const Box& container, int CSize::*along, int CSize::*across) {
    CSize size;
    for (size_t i = 0; i < container.children.size(); ++i) {
        const Box& item = container.children[i];
        size.*along += GapBefore(container, i) + item.size.*along;
        if (!item.Is(Role::kSpace)) size.*across = std::max(size.*across, item.size.*across);
    }
    return size;
}

CSize ColumnSize(const Box& column) {
    return SequenceSize(column, &CSize::cy, &CSize::cx);
}

// Only the first two items matter; more may follow the field. A caption without text does not
// count, so a bare check box before an edit is left alone.
bool IsFormRow(const Box& row) {
    if (!row.Is(Role::kRow) || row.children.size() < 2) return false;
    const Box& caption = row.children[0];
    const Box& field = row.children[1];
    return (caption.Is(Role::kLabel) || caption.Is(Role::kChoice)) && !caption.node->text.empty() &&
           (field.Is(Role::kEdit) || field.Is(Role::kCombo));
}

// Widens the captions of "caption, field" rows so that the fields start one under the other.
void AlignFormRows(std::vector<Box>& items) {
    const auto fieldOffset = [](const Box& row) {
        // The indent shifts the whole row, so it counts towards where the field starts.
        return row.children[0].size.cx + (row.node->indented ? kIndent : 0);
    };
    int offset = 0;
    for (const Box& item : items) {
        if (IsFormRow(item)) offset = std::max(offset, fieldOffset(item));
    }
    for (Box& item : items) {
        if (!IsFormRow(item)) continue;
        // With captions of 50 and 80 and no indent, the first is widened by 30 and both fields
        // start at the same offset.
        const int extra = offset - fieldOffset(item);
        item.children[0].size.cx += extra;
        // A growing caption would take a share of the spare width and push its field out of line
        // again.
        item.children[0].growsRight = false;
        // The row was measured before its caption was widened, so its own width has to follow.
        item.size.cx += extra;
    }
}

CSize GroupSize(const Box& group) {
    const CSize content = ColumnSize(group);
    const CRect padding = GroupPadding(*group.node);
    // The frame is also wide enough for its caption, even if the content is narrower.
    const int width = std::max(content.cx, CaptionSize(*group.node).cx + kGroupPadding);
    return {padding.left + width + padding.right, padding.top + content.cy + padding.bottom};
}

// Single cells first, so that a spanning cell widens its last column only if they leave it too little room.
std::vector<int> ColumnWidths(const Box& grid) {
    std::vector<int> widths;
    for (const bool spanning : {false, true}) {
        for (const Box& row : grid.children) {
            if (!row.Is(Role::kRow)) continue;
            size_t column = 0;
            for (const Box& cell : row.children) {
                const size_t end = column + cell.node->span;
                // The longest row decides the number of columns; shorter rows leave the last ones
                // untouched.
                if (widths.size() < end) widths.resize(end);
                if (spanning == (cell.node->span > 1)) {
                    // The room a spanning cell already has, including the gaps it covers. Over
                    // columns of 40 and 50, a cell 120 wide finds 90 plus one gap, and the second
                    // column grows by the rest.
                    const int room =
                        std::accumulate(&widths[column], &widths[end - 1] + 1, kGap * (cell.node->span - 1));
                    widths[end - 1] += std::max(0, cell.size.cx - room);
                }
                column = end;
            }
        }
    }
    return widths;
}

CSize GridSize(const Box& grid) {
    const std::vector<int>& widths = grid.columnWidths;
    const int cells = std::accumulate(widths.begin(), widths.end(), kGap * (static_cast<int>(widths.size()) - 1));
    // The shared columns can be wider than any single row: rows of 80, 30 and 20, 90 need 80 + 90
    // plus the gap. The column size supplies the height and covers children that are not rows.
    return Larger(ColumnSize(grid), {cells, 0});
}

CSize StackedSize(const Box& box) {
    CSize size;
    for (const Box& item : box.children) {
        const CRect& place = item.node->place;
        // In a canvas the far edges count, since places start at its upper left corner; an overlay
        // is as large as its largest item on each side.
        size = Larger(size, box.Is(Role::kCanvas) ? CSize{place.right, place.bottom} : item.size);
    }
    return size;
}

CSize NeededSize(const Box& box, const Resources& resources) {
    const LayoutNode& node = *box.node;
    switch (node.role) {
        case Role::kLabel: return LabelSize(node);
        case Role::kEdit: return FieldSize(node, {kEditWidth, kFieldHeight}, kFieldPadding);
        case Role::kButton: return ButtonSize(node);
        case Role::kChoice: return ChoiceSize(node);
        case Role::kCombo: return FieldSize(node, {kComboWidth, kFieldHeight}, kFieldPadding + kComboArrowWidth);
        case Role::kList: return FieldSize(node, kListSize, kFieldPadding + kComboArrowWidth);
        case Role::kSpin: return kSpinSize;
        case Role::kProgress: return FieldSize(node, kProgressSize, 0);
        case Role::kLine: return {kLineThickness, kLineThickness};
        case Role::kTabs: return TabsSize(node, resources);
        case Role::kGroup: return GroupSize(box);
        case Role::kRow:
        case Role::kStrip: return SequenceSize(box, &CSize::cx, &CSize::cy);
        case Role::kColumn: return ColumnSize(box);
        case Role::kGrid: return GridSize(box);
        case Role::kOverlay:
        case Role::kCanvas: return StackedSize(box);
        case Role::kBox:
        case Role::kStretch:
        // These have no size of their own; what the node asks for is added in Measure.
        case Role::kSpace: break;
    }
    return {};
}

}  // namespace

int GapBefore(const Box& container, size_t index) {
    return index == 0 ? 0 : GapBetween(container, index - 1, index, index == 1);
}

// The caller says whether `previous` is the first item, because the arranging pass skips hidden
// ones and the index alone would not tell.
int GapBetween(const Box& container, size_t previous, size_t index, bool previousIsFirst) {
    if (container.Is(Role::kStrip)) return 0;
    const Box& item = container.children[index];
    const Box& before = container.children[previous];
    const bool attached = item.Is(Role::kSpin) && before.Is(Role::kEdit) && container.Is(Role::kRow);
    // A stretch has no gap before it, and none after it if it comes first. So "A, stretch, B"
    // holds one gap, before B, and "stretch, B" holds none. A spin button sits directly against
    // its edit.
    return attached || item.Is(Role::kStretch) || (previousIsFirst && before.Is(Role::kStretch)) ? 0 : kGap;
}

CRect GroupPadding(const LayoutNode& group) {
    return {kGroupPadding, group.text.empty() ? kGroupPadding : kGroupCaptionHeight, kGroupPadding, kGroupPadding};
}

Box Measure(const LayoutNode& node, const Resources& resources) {
    Box box;
    // Only the address is kept, so the node has to live as long as the box.
    box.node = &node;
    for (const Element& child : node.children) box.children.push_back(Measure(child.Node(), resources));
    if (box.Is(Role::kColumn) || box.Is(Role::kGroup)) AlignFormRows(box.children);
    if (box.Is(Role::kGrid)) box.columnWidths = ColumnWidths(box);

    // The requested size is a lower bound here; FieldSize has already applied it where a field may
    // be smaller than usual.
    box.size = Larger(NeededSize(box, resources), node.size);
    // Added last, so the indent comes on top of an explicit width instead of being swallowed by
    // it.
    if (node.indented) box.size.cx += kIndent;
    if (!node.fixed) {
        // Children of a canvas keep their given places, so their wish to grow is not passed on.
        const bool passesOn = !box.Is(Role::kCanvas);
        box.growsRight = node.growsRight || (passesOn && std::ranges::any_of(box.children, &Box::growsRight));
        box.growsDown = node.growsDown || (passesOn && std::ranges::any_of(box.children, &Box::growsDown));
    }
    return box;
}

}  // namespace ui
