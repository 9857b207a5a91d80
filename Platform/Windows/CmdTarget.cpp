/*
 * Stores each binding as an event, with a range of ids and a code, and a handler in one list,
 * which RunBinding searches when a message arrives. Handlers without arguments are first wrapped
 * to the common signature by Adapt.
 */
#include "Platform/Windows/CmdTarget.h"

#include <algorithm>

CCmdTarget::~CCmdTarget() = default;

void CCmdTarget::OnControl(const Ids& ids, int code, const Handler& handler) {
    for (int id : ids.values) Bind({WM_COMMAND, id, id, code}, Adapt(handler));
}

void CCmdTarget::OnClickRange(int first, int last, std::function<void(int id)> handler) {
    Bind({WM_COMMAND, first, last, BN_CLICKED}, [handler = std::move(handler)](WPARAM wParam, LPARAM) -> LRESULT {
        handler(CommandId(wParam));
        return 0;
    });
}

void CCmdTarget::OnNotification(int id, int code, const Handler& handler) {
    Bind({WM_NOTIFY, id, id, code}, Adapt(handler));
}

void CCmdTarget::OnMessage(UINT message, const Handler& handler) {
    // Such a binding has id and code 0, so RunBinding finds it only when called with 0 for both.
    OnMessage(message, Adapt(handler));
}

std::optional<LRESULT> CCmdTarget::RunBinding(UINT message, int id, int code, WPARAM wParam, LPARAM lParam) {
    // Searched from the end, so the latest binding wins.
    const auto found = std::find_if(bindings_.rbegin(), bindings_.rend(), [&](const Binding& binding) {
        const Event& event = binding.event;
        return event.message == message && event.code == code && id >= event.firstId && id <= event.lastId;
    });
    if (found == bindings_.rend()) return std::nullopt;
    // A copy, as the handler may delete this object.
    const MessageHandler handler = found->handler;
    return handler(wParam, lParam);
}

void CCmdTarget::Bind(const Event& event, MessageHandler handler) {
    bindings_.push_back({event, std::move(handler)});
}

CCmdTarget::MessageHandler CCmdTarget::Adapt(const Handler& handler) {
    // `call` is copied, as the Handler is often a temporary. `this` stays right because a target
    // cannot be copied.
    return [this, call = handler.call_](WPARAM, LPARAM) -> LRESULT {
        call(*this);
        return 0;
    };
}
