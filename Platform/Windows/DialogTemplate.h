// How a dialog is declared: controls in rows, columns and groups. Sizes come from the measured captions, so nothing
// overlaps or is cut. The order of declaration is the tab order.
//
//     using namespace ui;
//     const DialogTemplate kTemplate{234, L"Отметка", Column{
//         Row{L"Отметка", Edit(kLevel).Grow()},
//         Row{L"Высота текста", Edit(kHeight), L"мм"},
//         Group{L"Вид", Check(kFromBase, L"От базового уровня"), Check(kNoPlusSign, L"Без знака \"+\"")},
//         OkCancel()}};
//
// - A plain text among the items is a label. Rows of one column or group that begin with a caption and an edit
//   or a combo box are aligned like a form; a Grid aligns every cell.
// - Groups, lists, combo boxes and lines fill the width they are given; in a row, spare width goes to the items that
//   Grow, to a Stretch, or else to its groups. Lists also take the spare height.
// - The radio buttons of one Group (or of the dialog itself) exclude each other; WS_GROUP starts another group.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Messages.h"
#include "Platform/Windows/Resources.h"
#include "Platform/Windows/Styles.h"

namespace ui {

struct LayoutNode;
using ControlFactory = std::unique_ptr<CWnd> (*)();

// A control or a container. Each modifier returns a changed copy; sizes are in pixels.
class Element {
public:
    Element(const wchar_t* label);
    explicit Element(LayoutNode node);
    Element(const Element&);
    Element& operator=(const Element&);
    ~Element();

    Element Id(int id) const;  // for a label, a line or a group that the code refers to
    Element Text(std::wstring_view text) const;
    Element Tip(std::wstring_view text) const;
    Element Items(std::initializer_list<const wchar_t*> items) const;  // of a combo box or a list

    Element Width(int width) const;  // never less than a caption needs
    Element Height(int height) const;
    Element Size(int width, int height) const;
    Element Chars(int count) const;   // the width for that many characters
    Element Lines(int count) const;   // the height for that many lines; makes an edit multi-line
    Element Wrap(int width) const;    // a label, a check box or a button whose caption wraps at this width
    Element Grow() const;             // takes spare width
    Element GrowDown() const;         // takes spare height
    Element Fixed() const;            // takes neither
    Element AlignTop() const;         // in a row; the default is the middle
    Element AlignCenter() const;      // in a column or a cell; the default is the left
    Element Indent() const;           // under the caption of the check box above it
    Element Span(int columns) const;  // in a grid
    Element At(int x, int y, int width, int height) const;  // in a Canvas

    // On a container these two reach every control in it. A hidden control keeps its place, except in a dialog that
    // the user may resize: there the items that take spare room take it over.
    Element Hidden() const;
    Element Disabled() const;
    Element ReadOnly() const;
    Element Sorted() const;
    Element Style(UINT add, UINT remove = 0) const;
    Element ExStyle(UINT add, UINT remove = 0) const;

    const LayoutNode& Node() const { return *node_; }

private:
    Element With(const std::function<void(LayoutNode&)>& change) const;

    std::shared_ptr<const LayoutNode> node_;
};

struct Row : Element {
    Row(std::initializer_list<Element> items);
    explicit Row(std::vector<Element> items);
};

struct Column : Element {
    Column(std::initializer_list<Element> items);
    explicit Column(std::vector<Element> items);
};

// A column in a frame. The first item is the caption: Group{L"Вид", ...}.
struct Group : Element {
    Group(std::initializer_list<Element> captionAndItems);
};

// Rows whose items line up in columns. Any other element spans the whole width; Space() is an empty cell.
struct Grid : Element {
    Grid(std::initializer_list<Element> rows);
    explicit Grid(std::vector<Element> rows);
};

// Items that share one place, of which the dialog shows one at a time: all but one start Hidden.
struct Overlay : Element {
    Overlay(std::initializer_list<Element> items);
};

// Items placed by hand with At.
struct Canvas : Element {
    Canvas(std::initializer_list<Element> items);
};

// Buttons without gaps, as in a tool bar.
struct Strip : Element {
    Strip(std::initializer_list<Element> items);
};

Element Label(std::wstring_view text);
Element Label(int id, std::wstring_view text = {});  // one the code writes to: it takes the spare width
Element Edit(int id);
Element Button(int id, std::wstring_view text);  // a short sign like "..." or "+" makes a small one
Element DefaultButton(int id, std::wstring_view text);
Element ToolButton(int id);  // a square for a picture
Element Check(int id, std::wstring_view text = {});
Element Check3(int id, std::wstring_view text = {});  // three states
Element Radio(int id, std::wstring_view text = {});
Element Combo(int id);     // editable
Element DropList(int id);  // a choice from the list only
Element ListBox(int id);
Element Spin(int id);  // sits close to the edit before it
Element Progress(int id);
Element Picture(int id, int width, int height);
Element Line(int id = IDC_STATIC);  // across a column, or upright in a row
Element Stretch();
Element Space(int size = 0);
// "OK" and "Отмена" at the right.
Element OkCancel();

// The place of a control that paints itself and is attached with DDX_Control.
Element Custom(int id, int width, int height);
// The place of a tab control, large enough for each of these templates of the same module as its page.
Element Tabs(int id, std::initializer_list<int> pageTemplates = {});
// A control of any class, sized and growing like a list: Control<CListCtrl>(kRows).
Element ControlOf(int id, ControlFactory factory);
template <class Class>
Element Control(int id) {
    return ControlOf(id, []() -> std::unique_ptr<CWnd> { return std::make_unique<Class>(); });
}

// A control with its final rectangle.
struct PlacedControl {
    const LayoutNode* node = nullptr;
    CRect rect;
    UINT style = 0;
    int radioGroup = 0;
};

}  // namespace ui

// The narrowest window whose title bar shows the whole caption. Window managers draw it in bold between the icon and
// the buttons, and often centre it, keeping as much room on the icon's side as the buttons take on the other.
int TitleBarWidth(std::wstring_view caption);

class DialogTemplate {
public:
    // With WS_THICKFRAME as `style` the user may enlarge the dialog, and its controls follow; as a page it then fills
    // whatever place it is given.
    DialogTemplate(int id, std::wstring_view caption, ui::Element content, UINT style = 0,
                   Resources& resources = ModuleResources());
    DialogTemplate(const DialogTemplate&) = delete;
    DialogTemplate& operator=(const DialogTemplate&) = delete;
    ~DialogTemplate();

    int Id() const { return id_; }
    const std::wstring& Caption() const { return caption_; }
    UINT Style() const { return style_; }

    // The size the content needs, and the controls in tab order as placed in it.
    CSize NaturalSize() const;
    const std::vector<ui::PlacedControl>& Controls() const;
    // The same controls placed in a larger dialog. `shown` tells, in the order of Controls(), which are shown: the
    // rows and columns give the room of hidden ones to the items that take spare room (see ui::Arrange).
    std::vector<ui::PlacedControl> Arrange(CSize size, const std::vector<bool>& shown = {}) const;

private:
    int id_;
    std::wstring caption_;
    ui::Element content_;
    UINT style_;
    Resources& resources_;
    mutable CSize naturalSize_;
    mutable std::vector<ui::PlacedControl> controls_;
};
