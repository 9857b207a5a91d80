/*
 * Measures a dialog's content and places its controls within a margin. A template enters itself in
 * its Resources when constructed and leaves on destruction, so it must not outlive them. Natural
 * size and placement are worked out on first use and then kept.
 */
#include "Platform/Windows/DialogTemplate.h"

#include <algorithm>

#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Layout/Arrange.h"

namespace {

constexpr int kMargin = 10;
constexpr int kTitleBarButtonsWidth = 60;  // minimise, maximise and close, with the frame

}  // namespace

int TitleBarWidth(std::wstring_view caption) {
    return caption.empty() ? 0 : CFont{.bold = true}.TextExtent(caption).cx + 2 * kTitleBarButtonsWidth;
}

DialogTemplate::DialogTemplate(int id, std::wstring_view caption, ui::Element content, UINT style, Resources& resources)
    : id_(id), caption_(caption), content_(content), style_(style), resources_(resources) {
    resources_.dialogs_.emplace(id, this);
}

DialogTemplate::~DialogTemplate() {
    // Compared by address, so another template's entry stays.
    std::erase_if(resources_.dialogs_, [this](const auto& entry) { return entry.second == this; });
}

CSize DialogTemplate::NaturalSize() const {
    // An empty size means not measured yet. Content of 250 by 100 with a caption 200 wide gives
    // max(270, 320) by 120.
    if (naturalSize_ == CSize()) {
        const CSize content = ui::Measure(content_.Node(), resources_).size;
        naturalSize_ = {std::max(content.cx + 2 * kMargin, TitleBarWidth(caption_)), content.cy + 2 * kMargin};
    }
    return naturalSize_;
}

const std::vector<ui::PlacedControl>& DialogTemplate::Controls() const {
    if (controls_.empty()) controls_ = Arrange(NaturalSize());
    return controls_;
}

std::vector<ui::PlacedControl> DialogTemplate::Arrange(CSize size, const std::vector<bool>& shown) const {
    // A smaller size is raised to the natural one, so controls are never squeezed.
    CRect area(0, 0, std::max(size.cx, NaturalSize().cx), std::max(size.cy, NaturalSize().cy));
    area.DeflateRect(kMargin, kMargin);
    return ui::Arrange(ui::Measure(content_.Node(), resources_), area, shown);
}
