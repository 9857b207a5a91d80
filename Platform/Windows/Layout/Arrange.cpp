/*
 * Turns a measured tree of boxes into a flat list of controls with rectangles and final styles. If
 * some controls are hidden, MarkHidden first flags the boxes that show nothing; Arranger then
 * walks down from the root, and each container cuts its rectangle up for its children. Rows and
 * columns hand spare room to the strongest claims among their items, while style, radio group and
 * direction travel down in Inherited. MarkHidden and Place both visit a parent before its
 * children, and the indices of the shown flags depend on that common order.
 */
#include "Platform/Windows/Layout/Arrange.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace ui {
namespace {

// How strongly an item asks for spare room; only the strongest claims of a row or a column get any.
enum class Claim { kNone, kFills, kGrows };

// What a control takes over from the containers around it.
struct Inherited {
    // Or-ed into the style of each control. Inherit clears WS_VISIBLE below a hidden node and
    // nothing further down sets it again.
    UINT style = WS_CHILD | WS_VISIBLE;
    int radioGroup = 0;
    // Tells whether the direct parent is a row or a strip, which decides if a line stands upright.
    bool inRow = false;
};

// A group counts even when empty, so its frame still fills the cell it is given.
bool IsContainer(const Box& box) {
    return !box.children.empty() || box.Is(Role::kGroup);
}

// Groups and combo boxes look best flush with their neighbours, and so does whatever holds them.
bool WantsToFill(const Box& box) {
    const LayoutNode& node = *box.node;
    // A fixed node ends the search, so a combo box inside it does not make the outer containers
    // fill.
    if (node.fixed) return false;
    if (box.Is(Role::kCombo)) return node.size.cx == 0 && node.chars == 0;
    return box.Is(Role::kGroup) || std::ranges::any_of(box.children, WantsToFill);
}

// The growth flags were already passed up from the children by Measure, so a row with one growing
// item claims as strongly as the item itself.
Claim WidthClaim(const Box& box) {
    if (box.growsRight || box.Is(Role::kStretch)) return Claim::kGrows;
    return WantsToFill(box) ? Claim::kFills : Claim::kNone;
}

Claim HeightClaim(const Box& box) {
    if (box.growsDown || box.Is(Role::kStretch)) return Claim::kGrows;
    return box.Is(Role::kGroup) && !box.node->fixed ? Claim::kFills : Claim::kNone;
}

// Divides what is left by the takers still to come, so rounding loses no pixel: 10 among three
// gives 3, 3 and 4. Claims weaker than the strongest get nothing. The list must not be empty when
// its maximum is taken, hence the early return.
void ShareOut(int spare, const std::vector<Claim>& claims, std::vector<int>& lengths) {
    if (spare <= 0 || claims.empty()) return;
    const Claim strongest = std::ranges::max(claims);
    if (strongest == Claim::kNone) return;
    auto takers = static_cast<int>(std::ranges::count(claims, strongest));
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i] != strongest) continue;
        const int share = spare / takers--;
        lengths[i] += share;
        spare -= share;
    }
}

// The gap before each item of a row or a column; hidden items have none and are passed over.
std::vector<int> Gaps(const Box& container) {
    std::vector<int> gaps(container.children.size(), 0);
    std::optional<size_t> previous;
    bool previousIsFirst = false;
    for (size_t i = 0; i < container.children.size(); ++i) {
        if (container.children[i].hidden) continue;
        if (previous) gaps[i] = GapBetween(container, *previous, i, previousIsFirst);
        // Has to run before `previous` is set: it is true just when the current item is the first
        // one shown, which GapBetween needs to know for a leading stretch.
        previousIsFirst = !previous;
        previous = i;
    }
    return gaps;
}

// The widths of the items of a row, or the heights of those of a column, that is `total` long.
std::vector<int> Distribute(const Box& container, const std::vector<int>& gaps, int total, int CSize::*side,
                            Claim (*claimOf)(const Box&)) {
    std::vector<int> lengths;
    std::vector<Claim> claims;
    for (size_t i = 0; i < container.children.size(); ++i) {
        const Box& item = container.children[i];
        const int length = item.hidden ? 0 : item.size.*side;
        // After the loop `total` is the spare room. A hidden item takes nothing off it, since both
        // its gap and its length are 0.
        total -= gaps[i] + length;
        lengths.push_back(length);
        const Claim claim = claimOf(item);
        // A hidden item that grows keeps its claim, so its share is set aside and the neighbours
        // do not move; one that merely fills gives its claim up.
        claims.push_back(item.hidden && claim != Claim::kGrows ? Claim::kNone : claim);
    }
    ShareOut(total, claims, lengths);
    return lengths;
}

// Marks the boxes that hold controls of which none is shown, counting the controls in the order they are placed.
struct Visibility {
    bool hasControl = false;
    bool hasShown = false;
};

Visibility MarkHidden(Box& box, const std::vector<bool>& shown, size_t& next) {
    Visibility visibility;
    // A group's frame is a control too and uses up an entry of `shown` ahead of its contents.
    if (box.node->factory) {
        visibility.hasControl = true;
        visibility.hasShown = next >= shown.size() || shown[next];
        ++next;
    }
    for (Box& child : box.children) {
        const Visibility inner = MarkHidden(child, shown, next);
        visibility.hasControl |= inner.hasControl;
        visibility.hasShown |= inner.hasShown;
    }
    // Boxes without any control, such as a stretch or a space, are not hidden by this and keep
    // their room.
    box.hidden = visibility.hasControl && !visibility.hasShown;
    return visibility;
}

int Offset(Align align, int spare) {
    return align == Align::kCenter ? spare / 2 : 0;
}

// Narrows a cell to the item's own width, unless the item fills it.
CRect FitWidth(const Box& item, CRect cell, bool buttonsFill) {
    const LayoutNode& node = *item.node;
    const bool fills = item.growsRight || WantsToFill(item) || IsContainer(item) || item.Is(Role::kLine) ||
                       (item.Is(Role::kLabel) && node.wrapWidth == 0) || (buttonsFill && item.Is(Role::kButton));
    // Fixed() or an explicit alignment overrides filling, and the item then keeps its measured
    // width.
    if (fills && !node.fixed && node.horizontal == Align::kDefault) return cell;
    cell.left += Offset(node.horizontal, cell.Width() - item.size.cx);
    cell.right = cell.left + item.size.cx;
    return cell;
}

CRect FitHeight(const Box& item, CRect cell) {
    const LayoutNode& node = *item.node;
    const bool fills = item.growsDown || IsContainer(item) || item.Is(Role::kLine);
    if (fills && !node.fixed && node.vertical == Align::kDefault) return cell;
    // Without an alignment an item is centred in height: an edit 22 high in a row 24 high starts 1
    // pixel lower.
    cell.top += Offset(node.vertical == Align::kDefault ? Align::kCenter : node.vertical, cell.Height() - item.size.cy);
    cell.bottom = cell.top + item.size.cy;
    return cell;
}

// The buttons of a column that holds nothing else are all as wide as the widest.
bool IsButtonColumn(const Box& column) {
    return std::ranges::all_of(column.children, [](const Box& item) {
        return item.Is(Role::kButton) || item.Is(Role::kStretch) || item.Is(Role::kSpace) || item.Is(Role::kLine);
    });
}

std::vector<int> GridColumnWidths(const Box& grid, int total) {
    std::vector<int> widths = grid.columnWidths;
    std::vector<Claim> claims(widths.size(), Claim::kNone);
    for (const Box& row : grid.children) {
        if (!row.Is(Role::kRow)) continue;
        size_t end = 0;
        for (const Box& cell : row.children) {
            // A spanning cell lays its claim on its last column, the one ColumnWidths also widens
            // for it. With spans 2 and 1 the claims go to columns 1 and 2, counted from 0. Spans
            // below 1 would break the index.
            end += cell.node->span;
            claims[end - 1] = std::max(claims[end - 1], WidthClaim(cell));
        }
    }
    const int used = std::accumulate(widths.begin(), widths.end(), kGap * (static_cast<int>(widths.size()) - 1));
    ShareOut(total - used, claims, widths);
    return widths;
}

class Arranger {
public:
    // Moves the collected list out, so an Arranger serves for a single run.
    std::vector<PlacedControl> Run(const Box& content, const CRect& area) {
        Place(content, area, {});
        return std::move(controls_);
    }

private:
    void Place(const Box& box, CRect rect, Inherited inherited) {
        const LayoutNode& node = *box.node;
        // Measure added the indent to the box's width, so moving just the left edge leaves the
        // content the width it needs.
        if (node.indented) rect.left += kIndent;
        // Must be read before Inherit replaces `inRow`, which then describes this box to its
        // children instead of the parent to this box.
        const bool upright = box.Is(Role::kLine) && inherited.inRow;
        inherited = Inherit(inherited, box);
        if (node.factory) {
            // The type bits of a static control are one number rather than separate flags, so the
            // old type is cleared before the vertical one is set.
            const UINT own = upright ? (node.style & ~SS_TYPEMASK) | SS_ETCHEDVERT : node.style;
            controls_.push_back({&node, rect, own | inherited.style, inherited.radioGroup});
        }
        PlaceChildren(box, rect, inherited);
    }

    Inherited Inherit(Inherited inherited, const Box& box) {
        const LayoutNode& node = *box.node;
        if (node.hidden) inherited.style &= ~WS_VISIBLE;
        // Disabling a container thus disables everything inside it.
        inherited.style |= node.style & WS_DISABLED;
        // Each frame numbers its radio buttons apart; those outside every frame share the number 0.
        if (box.Is(Role::kGroup)) inherited.radioGroup = --lastFrameNumber_;
        inherited.inRow = box.Is(Role::kRow) || box.Is(Role::kStrip);
        return inherited;
    }

    void PlaceChildren(const Box& box, CRect rect, const Inherited& inherited) {
        // Inherit has just set `inRow` for this very box, so it stands for a row or a strip here.
        if (inherited.inRow) return PlaceRow(box, rect, inherited);
        if (box.Is(Role::kOverlay) || box.Is(Role::kCanvas)) return PlaceStacked(box, rect, inherited);
        if (box.Is(Role::kGroup)) {
            const CRect padding = GroupPadding(*box.node);
            rect.DeflateRect(padding.left, padding.top, padding.right, padding.bottom);
        }
        PlaceColumn(box, rect, inherited);
    }

    // A hidden item is placed at its own length where it would stand, and the next item takes that place.
    void PlaceRow(const Box& row, const CRect& rect, const Inherited& inherited) {
        const std::vector<int> gaps = Gaps(row);
        const std::vector<int> widths = Distribute(row, gaps, rect.Width(), &CSize::cx, WidthClaim);
        int left = rect.left;
        for (size_t i = 0; i < widths.size(); ++i) {
            left += gaps[i];
            const Box& item = row.children[i];
            const int width = item.hidden ? item.size.cx : widths[i];
            Place(item, FitHeight(item, {left, rect.top, left + width, rect.bottom}), inherited);
            // Advances by the distributed width, not by the one used for placing: 0 for a hidden
            // item without a share, so the next one starts at the same spot.
            left += widths[i];
        }
    }

    // A grid is a column whose rows share their cell widths.
    void PlaceColumn(const Box& column, const CRect& rect, const Inherited& inherited) {
        const std::vector<int> gaps = Gaps(column);
        const std::vector<int> heights = Distribute(column, gaps, rect.Height(), &CSize::cy, HeightClaim);
        const bool isGrid = column.Is(Role::kGrid);
        const std::vector<int> widths = isGrid ? GridColumnWidths(column, rect.Width()) : std::vector<int>();
        const bool buttonsFill = IsButtonColumn(column);
        int top = rect.top;
        for (size_t i = 0; i < heights.size(); ++i) {
            top += gaps[i];
            const Box& item = column.children[i];
            const CRect cell(rect.left, top, rect.right, top + (item.hidden ? item.size.cy : heights[i]));
            if (isGrid && item.Is(Role::kRow)) {
                // The row bypasses Place because its cells need the shared widths, so its hidden
                // and disabled state has to be inherited here for the cells to receive it.
                PlaceCells(item, cell, widths, Inherit(inherited, item));
            } else {
                Place(item, FitWidth(item, cell, buttonsFill), inherited);
            }
            top += heights[i];
        }
    }

    void PlaceCells(const Box& row, const CRect& rect, const std::vector<int>& widths, const Inherited& inherited) {
        auto column = widths.begin();
        int left = rect.left;
        for (const Box& item : row.children) {
            const int span = item.node->span;
            // A cell spanning columns of 60 and 70 is 130 wide plus the one gap between them.
            // Hidden cells use up their columns as well, so the later ones stay aligned.
            const int width = std::accumulate(column, column + span, kGap * (span - 1));
            Place(item, FitHeight(item, FitWidth(item, {left, rect.top, left + width, rect.bottom}, true)), inherited);
            column += span;
            left += width + kGap;
        }
    }

    void PlaceStacked(const Box& box, const CRect& rect, const Inherited& inherited) {
        for (const Box& item : box.children) {
            const bool byHand = box.Is(Role::kCanvas);
            // Places in a canvas are relative to its upper left corner; the items of an overlay
            // all share the whole rectangle.
            Place(item, byHand ? item.node->place + rect.TopLeft() : FitHeight(item, FitWidth(item, rect, true)),
                  inherited);
        }
    }

    std::vector<PlacedControl> controls_;
    // Counts down, so the frames get -1, -2 and so on and do not collide with the 0 of controls
    // outside frames.
    int lastFrameNumber_ = 0;
};

}  // namespace

// Takes the tree by value because MarkHidden writes into it; the caller's measured tree stays as
// it was and can be arranged again with other flags.
std::vector<PlacedControl> Arrange(Box content, const CRect& area, const std::vector<bool>& shown) {
    size_t next = 0;
    if (!shown.empty()) MarkHidden(content, shown, next);
    return Arranger().Run(content, area);
}

}  // namespace ui
