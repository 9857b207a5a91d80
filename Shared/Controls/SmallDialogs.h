// Three dialogs for one question each. Set the members, run the dialog modally, and read them after IDOK.
#pragma once

#include <string>
#include <vector>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

// The first item whose whole text is the given one, in any letter case; -1 if there is none.
inline int FindComboStringNoCase(std::wstring_view text, const CCoolListBox& list) {
    for (int index = 0; index < list.GetCount(); ++index) {
        if (EqualsNoCase(list.GetText(index), text)) return index;
    }
    return -1;
}

// One of up to four choices. A radio button or check box without a text is hidden.
class CDialogRadio : public CDialog {
public:
    explicit CDialogRadio(CWnd* parent = nullptr);

    std::wstring m_strCaption;
    std::wstring m_strRadio1, m_strRadio2, m_strRadio3, m_strRadio4;
    std::wstring m_strCheck;
    int m_nRadio = 0;
    bool m_bCheck = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};

// At least one of several texts.
class CDialogSelect : public CDialog {
public:
    explicit CDialogSelect(CWnd* parent = nullptr);

    std::wstring m_strCaption;
    std::vector<std::wstring> m_arItems;
    std::vector<std::wstring> m_arSelected;
    std::wstring m_strCheck;
    bool m_bCheck = false;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
};

// One line of text, which must differ from the forbidden ones in more than letter case.
class CDialogString : public CDialog {
public:
    explicit CDialogString(CWnd* parent = nullptr);

    std::wstring m_strCaption;
    std::wstring m_strValue;
    std::vector<std::wstring> m_arForbidden;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
