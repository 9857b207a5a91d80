// Renames a group of layers by one rule.
#pragma once

#include "Platform/Windows/Dialog.h"

namespace mopc {

class CDialogLayRename : public CDialog {
public:
    CDialogLayRename(std::vector<std::wstring> names, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    enum Operation { kAddPrefix, kAddSuffix, kRemovePrefix, kRemoveSuffix, kReplaceText };

    std::wstring NewName(const std::wstring& name, const std::wstring& operand) const;

    std::vector<std::wstring> names_;
    int operation_ = kAddPrefix;
};

}  // namespace mopc
