// What the editor's calls report, and the answer that a prompt gives back.
#pragma once

#include <string>

enum ResultCode {
    RTNONE = 5000,    // Enter alone
    RTNORM = 5100,    // done; a value was given
    RTERROR = -5001,  // failed; at a pick, nothing lay at the point
    RTCAN = -5002,    // Esc, or the input has ended
    RTKWORD = -5005,  // a keyword in place of a value
};

// True only when a value was given:  if (auto point = gcedGetPoint(L"\nТочка: ")) Use(*point);
template <class T>
struct Answer {
    ResultCode status = RTCAN;
    T value{};
    std::wstring keyword{};  // with RTKWORD, as the keyword list spells it

    explicit operator bool() const { return status == RTNORM; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
};
