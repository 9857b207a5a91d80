// The product's picture over the main window at start-up. Only its timer closes it.
#pragma once

#include "Platform/Windows/Wnd.h"

namespace options {

inline constexpr int kProductPicture = 241;

class CSplashScreen : public CWnd {
public:
    explicit CSplashScreen(CWnd* parent);

protected:
    void OnPaint(CDC& dc) override;
    void OnTimer(int id) override;
};

}  // namespace options
