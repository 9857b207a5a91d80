// The page "Детали оформления": the layer, pens and text style that annotation symbols are drawn with. It is a page of
// the product's options, and a dialog of its own behind the settings button of each symbol.
#pragma once

#include "Shared/Controls/LineSettingsPage.h"

namespace options {

// Ends the keys of this page.
inline const std::wstring kDetailsSuffix = L"_DO";

class CDialog4 : public CLineSettingsPage {
public:
    static const DialogTemplate kTemplate;

    explicit CDialog4(CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
};

}  // namespace options
