// The panes that modules put on the host's status bar. The workbench shows them and passes on the mouse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Types.h"

class GcPane {
public:
    GcPane() = default;
    GcPane(const GcPane&) = delete;
    GcPane& operator=(const GcPane&) = delete;
    virtual ~GcPane();  // takes the pane off the bar

    const std::wstring& GetText() const { return text_; }
    void SetText(std::wstring_view text);
    const std::wstring& GetToolTipText() const { return toolTip_; }
    void SetToolTipText(std::wstring_view text) { toolTip_ = text; }
    int GetMinWidth() const { return minWidth_; }
    void SetMinWidth(int pixels);

    // The points are on the screen, as CMenu::Choose takes them.
    virtual void OnLButtonDown(CPoint /*point*/) {}
    virtual void OnRButtonDown(CPoint /*point*/) {}
    virtual void OnLButtonDblClk(CPoint /*point*/) {}

private:
    std::wstring text_;
    std::wstring toolTip_;
    int minWidth_ = 0;
};

// Does not own its panes. A pane that is added again moves to the new place.
class GcApStatusBar {
public:
    void Add(GcPane& pane);
    void Insert(int index, GcPane& pane);
    void Remove(GcPane& pane);

    const std::vector<GcPane*>& Panes() const { return panes_; }
    int GetTextWidth(std::wstring_view text) const;

private:
    std::vector<GcPane*> panes_;
};

GcApStatusBar& gcedGetApplicationStatusBar();
