/*
 * Keeps a list of tools and looks them up by id, to change them, or by point, to find the text to
 * show. Order matters in both lookups, since the first match wins.
 */
#include "Platform/Windows/Controls/ToolTipCtrl.h"

#include <algorithm>
#include <vector>

struct CToolTipCtrl::Tool {
    LPARAM id = 0;
    CRect rect;
    std::wstring text;
};

struct CToolTipCtrl::Data : ControlState {
    std::vector<Tool> tools;
    bool active = false;
};

namespace {

// A template, so that it serves both the const and the changeable list. The pointer leads into the
// vector and holds only until a tool is added or removed; null means no such id.
template <class Tools>
auto FindTool(Tools& tools, LPARAM id) {
    const auto found = std::ranges::find_if(tools, [id](const auto& tool) { return tool.id == id; });
    return found == tools.end() ? nullptr : &*found;
}

}  // namespace

bool CToolTipCtrl::Create(CWnd& owner, UINT style) {
    return CWnd::Create(WS_CHILD | style, {}, &owner);
}

void CToolTipCtrl::Activate(bool active) {
    State<Data>().active = active;
}

void CToolTipCtrl::AddTool(std::wstring_view text, const CRect& rect, LPARAM id) {
    // Without a window the tool is dropped silently.
    if (IsWindow()) State<Data>().tools.push_back({id, rect, std::wstring(text)});
}

void CToolTipCtrl::DelTool(LPARAM id) {
    std::vector<Tool>& tools = State<Data>().tools;
    // The distance from the start of the vector turns the pointer into an iterator. If two tools
    // share the id, the earlier goes and the later one comes into effect.
    if (const Tool* tool = FindTool(tools, id)) tools.erase(tools.begin() + (tool - tools.data()));
}

void CToolTipCtrl::SetToolRect(LPARAM id, const CRect& rect) {
    if (Tool* tool = FindTool(State<Data>().tools, id)) tool->rect = rect;
}

void CToolTipCtrl::UpdateTipText(std::wstring_view text, LPARAM id) {
    if (Tool* tool = FindTool(State<Data>().tools, id)) tool->text = text;
}

std::wstring CToolTipCtrl::GetText(LPARAM id) const {
    const Tool* tool = FindTool(State<Data>().tools, id);
    return tool ? tool->text : std::wstring();
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(State<Data>().tools.size());
}

std::wstring CToolTipCtrl::GetTextAt(CPoint point) const {
    if (!State<Data>().active) return {};
    for (const Tool& tool : State<Data>().tools) {
        if (tool.rect.PtInRect(point)) return tool.text;
    }
    return {};
}
