/*
 * Keeps a tree of nodes for the frame's window and the visible windows in it, each node with a
 * mirror whose widget sits inside its parent's. Update walks down from the root: it makes or keeps
 * a node's mirror, places and refreshes it, then goes on to the children. The nodes last between
 * calls, so a window that is still shown keeps its widget.
 */
#include "Platform/Qt/WindowView.h"

#include "Platform/Qt/Convert.h"

namespace view {

WindowView::~WindowView() {
    Close(root_);
}

void WindowView::Update() {
    root_.window = frame_.Window();
    if (!root_.window) return;
    frame_.Update(*root_.window.Get());
    Update(root_, frame_, frame_.ClientRect());
}

void WindowView::Update(Node& node, QWidget& parent, const QRect& rect) {
    CWnd& window = *node.window.Get();
    const MirrorFactory factory = ChooseMirror(window);
    // A new node holds a null factory and so counts as changed too. When the kind of mirror
    // changes, Close drops the whole subtree, as the children's widgets sit inside the old one.
    const bool isNew = std::exchange(node.factory, factory) != factory;
    if (isNew) {
        Close(node);
        node.mirror = factory(window);
        node.mirror->Widget().setParent(&parent);
    }
    node.mirror->Widget().setGeometry(rect);
    // Qt hides a widget when its parent is set, so a new one must be shown explicitly.
    if (isNew) node.mirror->Widget().show();
    node.mirror->Update(window);
    UpdateChildren(node);
}

void WindowView::UpdateChildren(Node& node) {
    std::vector<HWND> shown;
    if (const CWnd* window = node.window.Get()) {
        for (const CWnd* child : window->GetChildren()) {
            if (child->HasStyle(WS_VISIBLE)) shown.push_back(child->GetSafeHwnd());
        }
    }

    bool restack = !std::ranges::equal(shown, node.children, {}, {}, &Node::window);
    if (restack) {
        std::vector<Node> old = std::exchange(node.children, {});
        for (const HWND child : shown) {
            const auto kept = std::ranges::find(old, child, &Node::window);
            // Moving a kept node out leaves an empty one in `old`, for which the Close below has
            // nothing to do.
            node.children.push_back(kept == old.end() ? Node{child} : std::exchange(*kept, {}));
        }
        for (Node& gone : old) Close(gone);
    }

    for (Node& child : node.children) {
        if (!child.window) continue;
        const MirrorFactory before = child.factory;
        Update(child, node.mirror->Widget(), ToQt(child.window.Get()->GetRectInParent()));
        restack = restack || child.factory != before;
        // Raising each child from the first change onwards restores the order: if B of A, B, C
        // gets a new mirror, B and then C are raised, and A stays beneath.
        if (restack) child.mirror->Widget().raise();
    }
}

void WindowView::Close(Node& node) {
    for (Node& child : node.children) Close(child);
    node.children.clear();
    if (node.mirror) node.mirror->Close();
    node.mirror.reset();
}

Mirror* WindowView::FindMirror(HWND window) {
    return FindMirror(root_, window);
}

Mirror* WindowView::FindMirror(const Node& node, HWND window) {
    if (node.window == window) return node.mirror.get();
    for (const Node& child : node.children) {
        if (Mirror* found = FindMirror(child, window)) return found;
    }
    return nullptr;
}

}  // namespace view
