// A mirror is the Qt widget that shows one window. The window is the truth: Update copies its state to the widget,
// and what the user does to the widget goes back through the window's User... operations.
//
// To show another kind of window, derive from Mirror and name it in ChooseMirror.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Wnd.h"

namespace view {

class Mirror : public std::enable_shared_from_this<Mirror> {
public:
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;
    virtual ~Mirror();

    QWidget& Widget() const { return *widget_; }
    // The window whose mirror is `widget` or holds it; none for Qt's own menus, lists and dialogs.
    static HWND WindowOf(const QWidget* widget);

    void Update(CWnd& window);
    // Deletes the widget. The mirror itself may live on until an action of its own returns.
    void Close();

    // True if the widget acts on the mouse itself; otherwise the window gets it as messages.
    virtual bool TakesMouse() const { return true; }
    // Hands the widget a key that the window has left to it. False if it has no use for keys.
    virtual bool TakeKey(QKeyEvent& /*key*/) { return false; }

protected:
    Mirror(const CWnd& window, QWidget* widget);

    // Copies what is particular to this kind of window. Place, font, colours and enabling are done already.
    virtual void Show(CWnd& window) = 0;

    // For the widget's signals. Both do nothing for a change that Show has caused.
    // Queues a call on the window.
    void Report(std::function<void(CWnd&)> action);
    // Queues one ReadBack for any number of changes; until it has run, Update leaves the widget alone.
    void ReadBackLater();
    // Reads the widget first and tells the window last, because the window's handlers may close the mirror.
    virtual void ReadBack(CWnd& /*window*/) {}

private:
    struct Look {
        CFont font;
        std::optional<COLORREF> textColor;
        std::optional<COLORREF> backColor;
        bool readOnly = false;

        bool operator==(const Look&) const = default;
    };

    void Apply(const Look& look);
    void ApplyRegion(const CWnd& window);

    HWND window_;
    QPointer<QWidget> widget_;
    std::optional<Look> look_;
    std::optional<CRgn> region_;
    bool updating_ = false;
    bool awaitsReadBack_ = false;
};

// A mirror whose widget is a `WidgetClass` and whose window is a `Control`.
template <class WidgetClass, class Control>
class MirrorOf : public Mirror {
protected:
    explicit MirrorOf(const CWnd& window) : Mirror(window, new WidgetClass) {}

    WidgetClass& View() const { return static_cast<WidgetClass&>(Widget()); }
    virtual void ShowControl(Control& control) = 0;
    virtual void ReadBackControl(Control& /*control*/) {}

private:
    void Show(CWnd& window) final { ShowControl(static_cast<Control&>(window)); }
    void ReadBack(CWnd& window) final {
        if (auto* control = dynamic_cast<Control*>(&window)) ReadBackControl(*control);
    }
};

using MirrorFactory = std::shared_ptr<Mirror> (*)(const CWnd& window);

// The kind of mirror that suits the window now; it changes with the window's style and when a class takes it over.
MirrorFactory ChooseMirror(const CWnd& window);

std::shared_ptr<Mirror> MakePaintedMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeLabelMirror(const CWnd& window);
std::shared_ptr<Mirror> MakePushButtonMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeCheckBoxMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeRadioButtonMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeSpinMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeProgressMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeLineEditMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeTextEditMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeListBoxMirror(const CWnd& window);
std::shared_ptr<Mirror> MakeComboBoxMirror(const CWnd& window);

}  // namespace view
