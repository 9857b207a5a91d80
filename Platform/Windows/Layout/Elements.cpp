// The builders of DialogTemplate.h.
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Controls/ProgressBar.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Layout/LayoutNode.h"

namespace ui {
namespace {

constexpr int kToolButtonSize = 26;

// Gives the construction of a control the form of a plain function, whose address a node can hold.
// No window object exists until that factory is called.
template <class Class>
std::unique_ptr<CWnd> Make() {
    return std::make_unique<Class>();
}

template <class Class>
Element Stock(Role role, int id, UINT style, std::wstring_view text = {}) {
    return Element(
        LayoutNode{.role = role, .factory = Make<Class>, .id = id, .text = std::wstring(text), .style = style});
}

// Sets no factory, so the container yields no window of its own and merely places its children.
LayoutNode Container(Role role, std::vector<Element> children) {
    return {.role = role, .children = std::move(children)};
}

// A label in front becomes the caption of the frame and is dropped as an item: {"Options",
// Check(...)} yields the text "Options" and one child. Just its text survives, not its id or
// style. An empty label in front gives a frame without caption and lets a label after it remain
// content.
LayoutNode GroupNode(std::vector<Element> items) {
    LayoutNode node{.role = Role::kGroup, .factory = Make<CButton>, .style = BS_GROUPBOX};
    if (!items.empty() && items.front().Node().role == Role::kLabel) {
        node.text = items.front().Node().text;
        items.erase(items.begin());
    }
    node.children = std::move(items);
    return node;
}

}  // namespace

Element::Element(const wchar_t* label) : Element(Label(label)) {}
// The node is shared and constant, so copying an element copies a pointer, and no holder can
// change what the others see.
Element::Element(LayoutNode node) : node_(std::make_shared<const LayoutNode>(std::move(node))) {}
Element::Element(const Element&) = default;
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

// The basis of the modifiers below: copies the node, changes the copy and wraps it in a new
// element. The element it is called on stays unchanged, so a result that is not used is lost.
// Children are shared with the copy rather than duplicated.
Element Element::With(const std::function<void(LayoutNode&)>& change) const {
    LayoutNode node = *node_;
    change(node);
    return Element(std::move(node));
}

Element Element::Id(int id) const {
    return With([&](LayoutNode& node) { node.id = id; });
}

Element Element::Text(std::wstring_view text) const {
    return With([&](LayoutNode& node) { node.text = text; });
}

Element Element::Tip(std::wstring_view text) const {
    return With([&](LayoutNode& node) { node.tip = text; });
}

// Replaces the earlier items. The pointers are turned into strings, so none of them may be null.
Element Element::Items(std::initializer_list<const wchar_t*> items) const {
    return With([&](LayoutNode& node) { node.items.assign(items.begin(), items.end()); });
}

// Measure treats this as a lower bound for the width; edits, combo boxes and lists take it in
// place of their usual width, even if it is smaller.
Element Element::Width(int width) const {
    return With([&](LayoutNode& node) { node.size.cx = width; });
}

Element Element::Height(int height) const {
    return With([&](LayoutNode& node) { node.size.cy = height; });
}

Element Element::Size(int width, int height) const {
    return With([&](LayoutNode& node) { node.size = {width, height}; });
}

// Counted in widths of the digit "0", so a text of wider characters can need more room than this
// many.
Element Element::Chars(int count) const {
    return With([&](LayoutNode& node) { node.chars = count; });
}

Element Element::Lines(int count) const {
    return With([&](LayoutNode& node) {
        node.lines = count;
        // A count of 0 or 1 is just stored; it does not take back what an earlier, larger count
        // switched on.
        if (count < 2) return;
        if (node.role == Role::kLabel) node.style |= SS_WORDWRAP;
        if (node.role == Role::kEdit) {
            // ES_WANTRETURN lets Enter start a new line instead of pressing the default button of
            // the dialog.
            node.style |= ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL;
            // A multi-line edit takes spare room both ways unless Fixed() is set, which Measure
            // checks first.
            node.growsRight = node.growsDown = true;
        }
    });
}

Element Element::Wrap(int width) const {
    return With([&](LayoutNode& node) {
        node.wrapWidth = width;
        // The low style bits mean something different for each window class, so this suits labels
        // and the button kinds and nothing else.
        node.style |= node.role == Role::kLabel ? SS_WORDWRAP : BS_MULTILINE;
    });
}

Element Element::Grow() const {
    return With([](LayoutNode& node) { node.growsRight = true; });
}

Element Element::GrowDown() const {
    return With([](LayoutNode& node) { node.growsDown = true; });
}

// Keeps the measured size: the node takes no growth from its children, does not fill its cell and
// hides any combo box inside it from the containers around.
Element Element::Fixed() const {
    return With([](LayoutNode& node) { node.fixed = true; });
}

Element Element::AlignTop() const {
    return With([](LayoutNode& node) { node.vertical = Align::kStart; });
}

// Also stops an item from filling its cell, since FitWidth fills only with the default alignment.
Element Element::AlignCenter() const {
    return With([](LayoutNode& node) { node.horizontal = Align::kCenter; });
}

Element Element::Indent() const {
    return With([](LayoutNode& node) { node.indented = true; });
}

Element Element::Span(int columns) const {
    // At least 1, because the grid code indexes with the end column minus one, which a span of 0
    // in the first cell would turn into a position before the start.
    return With([&](LayoutNode& node) { node.span = std::max(columns, 1); });
}

// Read for children of a canvas. The size is turned into edges: At(10, 20, 50, 30) is stored as
// 10, 20, 60, 50.
Element Element::At(int x, int y, int width, int height) const {
    return With([&](LayoutNode& node) { node.place = CRect(x, y, x + width, y + height); });
}

// Removes before it adds, so a bit named in both ends up set.
Element Element::Style(UINT add, UINT remove) const {
    return With([&](LayoutNode& node) { node.style = (node.style & ~remove) | add; });
}

Element Element::ExStyle(UINT add, UINT remove) const {
    return With([&](LayoutNode& node) { node.exStyle = (node.exStyle & ~remove) | add; });
}

Element Element::Hidden() const {
    return With([](LayoutNode& node) { node.hidden = true; });
}

Element Element::Disabled() const {
    return Style(WS_DISABLED);
}

Element Element::ReadOnly() const {
    return Style(ES_READONLY);
}

Element Element::Sorted() const {
    // Combo boxes and list boxes use different bits for sorting, so the role has to choose.
    return Style(node_->role == Role::kCombo ? CBS_SORT : LBS_SORT);
}

// The elements of an initializer list are constant and can't be moved out; copying them is cheap,
// as the copies share their nodes.
Row::Row(std::initializer_list<Element> items) : Row(std::vector<Element>(items)) {}
Row::Row(std::vector<Element> items) : Element(Container(Role::kRow, std::move(items))) {}
Column::Column(std::initializer_list<Element> items) : Column(std::vector<Element>(items)) {}
Column::Column(std::vector<Element> items) : Element(Container(Role::kColumn, std::move(items))) {}
Grid::Grid(std::initializer_list<Element> rows) : Grid(std::vector<Element>(rows)) {}
Grid::Grid(std::vector<Element> rows) : Element(Container(Role::kGrid, std::move(rows))) {}
Group::Group(std::initializer_list<Element> captionAndItems) : Element(GroupNode(captionAndItems)) {}
Overlay::Overlay(std::initializer_list<Element> items) : Element(Container(Role::kOverlay, items)) {}
Canvas::Canvas(std::initializer_list<Element> items) : Element(Container(Role::kCanvas, items)) {}
Strip::Strip(std::initializer_list<Element> items) : Element(Container(Role::kStrip, items)) {}

Element Label(std::wstring_view text) {
    return Stock<CStatic>(Role::kLabel, IDC_STATIC, SS_LEFT, text);
}

// Unlike a label without id this one takes spare width, and LabelSize reserves room for it even
// while its text is empty.
Element Label(int id, std::wstring_view text) {
    return Label(text).Id(id).Grow();
}

Element Edit(int id) {
    return Stock<CEdit>(Role::kEdit, id, WS_TABSTOP).ExStyle(WS_EX_CLIENTEDGE);
}

Element Button(int id, std::wstring_view text) {
    return Stock<CButton>(Role::kButton, id, WS_TABSTOP | BS_PUSHBUTTON, text);
}

Element DefaultButton(int id, std::wstring_view text) {
    // Adding the bit is enough, because BS_PUSHBUTTON is 0 and leaves nothing to remove.
    return Button(id, text).Style(BS_DEFPUSHBUTTON);
}

Element ToolButton(int id) {
    // Fixed keeps the button square in a column of buttons or a grid cell, where other buttons are
    // widened.
    return Button(id, {}).Size(kToolButtonSize, kToolButtonSize).Fixed();
}

Element Check(int id, std::wstring_view text) {
    return Stock<CButton>(Role::kChoice, id, WS_TABSTOP | BS_AUTOCHECKBOX, text);
}

Element Check3(int id, std::wstring_view text) {
    return Stock<CButton>(Role::kChoice, id, WS_TABSTOP | BS_AUTO3STATE, text);
}

Element Radio(int id, std::wstring_view text) {
    // Which radio buttons belong together is not said here: Arrange numbers them by the group
    // frame around them.
    return Stock<CButton>(Role::kChoice, id, WS_TABSTOP | BS_AUTORADIOBUTTON, text);
}

Element Combo(int id) {
    return Stock<CComboBox>(Role::kCombo, id, WS_TABSTOP | CBS_DROPDOWN);
}

Element DropList(int id) {
    return Stock<CComboBox>(Role::kCombo, id, WS_TABSTOP | CBS_DROPDOWNLIST);
}

Element ListBox(int id) {
    return Control<CListBox>(id).Style(WS_VSCROLL);
}

Element Spin(int id) {
    return Stock<CSpinButtonCtrl>(Role::kSpin, id, 0);
}

Element Progress(int id) {
    return Stock<CProgressCtrl>(Role::kProgress, id, 0).Grow();
}

Element Picture(int id, int width, int height) {
    // A box has no measured content, so the size given here is all that Measure has to go by.
    return Stock<CStatic>(Role::kBox, id, SS_BITMAP).Size(width, height);
}

Element Line(int id) {
    // Created horizontal; Arrange turns it upright if its direct parent is a row or a strip.
    return Stock<CStatic>(Role::kLine, id, SS_ETCHEDHORZ);
}

Element Stretch() {
    return Element(LayoutNode{.role = Role::kStretch});
}

Element Space(int size) {
    // Set on both sides because the direction of the container is not known yet; SequenceSize
    // ignores the side across.
    return Element(LayoutNode{.role = Role::kSpace, .size = {size, size}});
}

Element OkCancel() {
    // The stretch takes all the spare width and so pushes both buttons to the right edge.
    return Row{Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")};
}

Element Custom(int id, int width, int height) {
    return Stock<CWnd>(Role::kBox, id, 0).Size(width, height);
}

// The page ids are kept so that TabsSize can look the templates up and make room for the largest.
Element Tabs(int id, std::initializer_list<int> pageTemplates) {
    return Element(LayoutNode{.role = Role::kTabs,
                              .factory = Make<CTabCtrl>,
                              .id = id,
                              .style = WS_TABSTOP,
                              .growsRight = true,
                              .growsDown = true,
                              .pages = pageTemplates});
}

// The list role brings a usual size of 180 by 140, and both growth flags let the control take
// whatever room the dialog has to spare.
Element ControlOf(int id, ControlFactory factory) {
    return Element(LayoutNode{.role = Role::kList,
                              .factory = factory,
                              .id = id,
                              .style = WS_TABSTOP,
                              .exStyle = WS_EX_CLIENTEDGE,
                              .growsRight = true,
                              .growsDown = true});
}

}  // namespace ui
