// What the builders of DialogTemplate.h produce: the description of one control or container.
#pragma once

#include "Platform/Windows/DialogTemplate.h"

namespace ui {

enum class Role {
    kLabel,
    kEdit,
    kButton,
    kChoice,  // a check box or a radio button
    kCombo,
    kList,
    kSpin,
    kProgress,
    kLine,
    kBox,  // a control of a given size
    kTabs,
    kGroup,
    kRow,
    kStrip,
    kColumn,
    kGrid,
    kOverlay,
    kCanvas,
    kStretch,
    kSpace,
};

enum class Align { kDefault, kStart, kCenter };

struct LayoutNode {
    Role role = Role::kSpace;
    ControlFactory factory = nullptr;  // null for what has no window
    int id = IDC_STATIC;
    std::wstring text{};
    UINT style = 0;
    UINT exStyle = 0;
    std::wstring tip{};
    std::vector<std::wstring> items{};
    bool hidden = false;

    CSize size{};  // 0: as the content needs
    int chars = 0;
    int lines = 0;
    int wrapWidth = 0;
    bool growsRight = false;
    bool growsDown = false;
    bool fixed = false;
    bool indented = false;
    Align horizontal = Align::kDefault;
    Align vertical = Align::kDefault;
    int span = 1;
    CRect place{};  // in a canvas
    std::vector<int> pages{};

    std::vector<Element> children{};
};

}  // namespace ui
