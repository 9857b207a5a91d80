// The first pass of laying out a template: the size every control and container needs.
#pragma once

#include "Platform/Windows/Layout/LayoutNode.h"

namespace ui {

constexpr int kGap = 6;
constexpr int kIndent = 20;

struct Box {
    const LayoutNode* node = nullptr;
    CSize size;  // with the indent
    bool growsRight = false;
    bool growsDown = false;
    std::vector<Box> children;
    std::vector<int> columnWidths;  // of a grid
    bool hidden = false;            // holds controls, none of them shown: it gives up its place when arranged

    bool Is(Role role) const { return node->role == role; }
};

// `resources` hold the pages of tab controls.
Box Measure(const LayoutNode& node, const Resources& resources);

// The distance between the item at `index` of a row or a column and the one before it.
int GapBefore(const Box& container, size_t index);
// The same when the items between `previous` and `index` take no room; `previousIsFirst` if none comes before it.
int GapBetween(const Box& container, size_t previous, size_t index, bool previousIsFirst);
// What the frame and the caption of a group take on each side.
CRect GroupPadding(const LayoutNode& group);

}  // namespace ui
