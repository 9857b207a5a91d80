// A list of phrases that the user chooses from and may edit. Set the members, run it modally and read them back.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogDicti : public CDialog {
public:
    // Behind the text given: show the centre box. Behind the text chosen: that box is on.
    static constexpr wchar_t kCentreMark = L'$';

    explicit CDialogDicti(CWnd* parent = nullptr);

    std::vector<std::wstring> phrases;
    std::wstring text;
    int selectedRow = -1;
    bool centreBox = false;
    bool extraBox = false;

    bool editable = true;
    bool numericOrder = false;
    // Each is used when it is not empty; the extra box is shown only with a text.
    std::wstring caption;
    std::wstring centreBoxText;
    std::wstring extraBoxText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void AddPhrase(std::wstring_view phrase);
    void OnAdd();
    void OnDelete();
    void OnBnClickedOk();
};

}  // namespace tabulon
