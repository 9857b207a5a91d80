/*
 * Keeps the docked bars in the order of docking; DockToFrame changes the list and DockedBars gives
 * a filtered copy.
 */
#include "Platform/Editor/Docking.h"

#include "Platform/Windows/Wnd.h"

namespace {

std::vector<DockedBar> g_bars;

}  // namespace

void DockToFrame(const CWnd& bar, DockEdge edge, int thickness) {
    std::erase_if(g_bars,
                  [&](const DockedBar& docked) { return !docked.window || docked.window == bar.GetSafeHwnd(); });
    g_bars.push_back({bar.GetSafeHwnd(), edge, thickness});
}

std::vector<DockedBar> DockedBars() {
    std::vector<DockedBar> shown = g_bars;
    // Hidden bars stay in g_bars and are listed again once visible.
    std::erase_if(shown, [](const DockedBar& bar) { return !bar.window || !bar.window.Get()->HasStyle(WS_VISIBLE); });
    return shown;
}
