// The bar at the foot of the workbench: the layouts at the left; the cursor, the switches and the modules' panes at the
// right.
#pragma once

#include "Platform/Windows/Wnd.h"

class DrawingView;

class StatusLine : public CWnd {
public:
    explicit StatusLine(DrawingView& view) : view_(view) {}

    // Reads the state of the editor anew.
    void Update();
    static void ToggleOrtho();

    std::wstring GetToolTipAt(CPoint point) const override;

protected:
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    struct Cell {
        std::wstring text;
        bool isOn = false;
        std::wstring tip{};
        int minWidth = 0;
        std::function<void(CPoint screenPoint)> onLeftButton{};
        std::function<void(CPoint screenPoint)> onRightButton{};
        CRect rect{};

        bool operator==(const Cell& other) const {
            return text == other.text && isOn == other.isOn && rect == other.rect;
        }
    };

    static std::vector<Cell> LayoutCells();
    std::vector<Cell> StateCells();
    Cell CellAt(CPoint point) const;

    DrawingView& view_;
    std::vector<Cell> cells_;
};
