// Bars that modules dock to an edge of the host's main window. The workbench lays them out.
#pragma once

#include <vector>

#include "Platform/Windows/Messages.h"

enum class DockEdge { kTop, kBottom, kLeft, kRight };

struct DockedBar {
    HWND window;
    DockEdge edge = DockEdge::kTop;
    int thickness = 0;

    bool operator==(const DockedBar&) const = default;
};

// The bar must be a child of gcedGetGcadFrame(). It stays docked until it is destroyed; docking it again moves it.
void DockToFrame(const CWnd& bar, DockEdge edge, int thickness);
// Those that are shown.
std::vector<DockedBar> DockedBars();
