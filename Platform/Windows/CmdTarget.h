// How a window binds handlers to its controls, menu items and own messages, usually in its constructor:
//
//     OnClick(kFromBase, &CDialogOtm::OnFromBaseClicked);
//     OnSelChange(kStyle, [this] { EnableControls(); });
//     OnNotification(kSpin, UDN_DELTAPOS, &CDialogMain::OnSpin);  // void or LRESULT OnSpin(NMUPDOWN&)
//
// The latest binding wins, so a derived class overrides its base by binding the same event again.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "Platform/Windows/Messages.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget();

    // A member function of the class that binds it, or any function, without arguments. Its result is ignored.
    class Handler {
    public:
        template <class Class, class Result>
        Handler(Result (Class::*method)())
            : call_([method](CCmdTarget& target) { (static_cast<Class&>(target).*method)(); }) {}
        template <class Class, class Result>
        Handler(Result (Class::*method)() const)
            : call_([method](CCmdTarget& target) { (static_cast<Class&>(target).*method)(); }) {}
        template <class Function, class = decltype(std::declval<Function&>()())>
        Handler(Function function) : call_([function](CCmdTarget&) { function(); }) {}

    private:
        friend class CCmdTarget;
        std::function<void(CCmdTarget&)> call_;
    };

    // One control id or several in braces.
    struct Ids {
        Ids(int id) : values{id} {}
        Ids(std::initializer_list<int> ids) : values(ids) {}
        std::vector<int> values;
    };

    // A button, a check box, a radio button, a menu item or a command sent by code.
    void OnClick(const Ids& ids, const Handler& handler) { OnControl(ids, BN_CLICKED, handler); }
    // The text of an edit or of an editable combo box.
    void OnChange(const Ids& ids, const Handler& handler) { OnControl(ids, EN_CHANGE, handler); }
    // The user's choice in a list or a combo box.
    void OnSelChange(const Ids& ids, const Handler& handler) { OnControl(ids, LBN_SELCHANGE, handler); }
    void OnDoubleClick(const Ids& ids, const Handler& handler) { OnControl(ids, LBN_DBLCLK, handler); }
    void OnFocusGained(const Ids& ids, const Handler& handler) { OnControl(ids, EN_SETFOCUS, handler); }
    void OnFocusLost(const Ids& ids, const Handler& handler) { OnControl(ids, EN_KILLFOCUS, handler); }
    void OnControl(const Ids& ids, int code, const Handler& handler);
    // Commands `first` to `last`; the handler gets the id.
    void OnClickRange(int first, int last, std::function<void(int id)> handler);

    // WM_NOTIFY. The handler takes the record the control sends with that code, or nothing; its result is the answer.
    template <class Class, class Result, class Record>
    void OnNotification(int id, int code, Result (Class::*method)(Record&)) {
        OnNotification<Record>(id, code,
                               [this, method](Record& record) { return (static_cast<Class*>(this)->*method)(record); });
    }
    template <class Record, class Function, class Result = decltype(std::declval<Function&>()(std::declval<Record&>()))>
    void OnNotification(int id, int code, Function function) {
        Bind({WM_NOTIFY, id, id, code}, [function](WPARAM, LPARAM lParam) -> LRESULT {
            auto& record = static_cast<Record&>(*reinterpret_cast<NMHDR*>(lParam));
            if constexpr (std::is_void_v<Result>) {
                function(record);
                return 0;
            } else {
                return static_cast<LRESULT>(function(record));
            }
        });
    }
    void OnNotification(int id, int code, const Handler& handler);

    // Any other message, in place of its virtual handler.
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void OnMessage(UINT message, MessageHandler handler) { Bind({message, 0, 0, 0}, std::move(handler)); }
    void OnMessage(UINT message, const Handler& handler);

protected:
    // Runs the latest handler bound to the event; nothing if there is none. `this` may be deleted afterwards.
    std::optional<LRESULT> RunBinding(UINT message, int id, int code, WPARAM wParam, LPARAM lParam);

private:
    struct Event {
        UINT message;
        int firstId;
        int lastId;
        int code;
    };
    struct Binding {
        Event event;
        MessageHandler handler;
    };

    void Bind(const Event& event, MessageHandler handler);
    MessageHandler Adapt(const Handler& handler);

    std::vector<Binding> bindings_;
};
