/*
 * Keeps the ordered list of panes and tells the editor's observers when it, a text or a minimum
 * width changes. Panes are held by pointer, so each removes itself when it is destroyed.
 */
#include "Platform/Editor/StatusBar.h"

#include <algorithm>

#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Windows/Graphics/Font.h"

namespace {

void AnnounceChange() {
    editor::NotifyObservers(&EditorObserver::OnStatusBarChanged);
}

}  // namespace

GcPane::~GcPane() {
    gcedGetApplicationStatusBar().Remove(*this);
}

void GcPane::SetText(std::wstring_view text) {
    text_ = text;
    AnnounceChange();
}

void GcPane::SetMinWidth(int pixels) {
    minWidth_ = pixels;
    AnnounceChange();
}

void GcApStatusBar::Add(GcPane& pane) {
    Insert(static_cast<int>(panes_.size()), pane);
}

void GcApStatusBar::Insert(int index, GcPane& pane) {
    // Erased first, so that a pane is never listed twice. The index counts without it: A moved to
    // 2 in [A, B, C] gives [B, C, A].
    std::erase(panes_, &pane);
    panes_.insert(panes_.begin() + std::clamp(index, 0, static_cast<int>(panes_.size())), &pane);
    AnnounceChange();
}

void GcApStatusBar::Remove(GcPane& pane) {
    // Silent for a pane that was never added, as its destructor calls this regardless.
    if (std::erase(panes_, &pane) > 0) AnnounceChange();
}

int GcApStatusBar::GetTextWidth(std::wstring_view text) const {
    return CFont().TextExtent(text).cx;
}

GcApStatusBar& gcedGetApplicationStatusBar() {
    // Outlives the static panes of modules.
    static auto& bar = *new GcApStatusBar;
    return bar;
}
