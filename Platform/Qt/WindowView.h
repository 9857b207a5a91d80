// Shows one top-level window and all that is in it. Nothing tells the view about changes: Update walks the shown
// windows and brings their mirrors up to date, so a hidden dialog costs nothing here.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Qt/Frame.h"
#include "Platform/Qt/Mirrors/Mirror.h"

namespace view {

class WindowView {
public:
    // The window may be a child too, for a picture of it alone.
    explicit WindowView(const CWnd& window) : frame_(window) {}
    ~WindowView();

    Frame& GetFrame() { return frame_; }
    void Update();
    // Null if the window is not shown in this view.
    Mirror* FindMirror(HWND window);

private:
    struct Node {
        HWND window;
        MirrorFactory factory = nullptr;
        std::shared_ptr<Mirror> mirror;
        std::vector<Node> children;
    };

    static void Update(Node& node, QWidget& parent, const QRect& rect);
    static void UpdateChildren(Node& node);
    static void Close(Node& node);
    static Mirror* FindMirror(const Node& node, HWND window);

    Frame frame_;
    Node root_;
};

}  // namespace view
