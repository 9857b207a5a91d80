// The steel base, which lies beside the material bases, and the dialog that picks a grade from it.
#pragma once

#include <vector>

#include "Platform/Windows/Dialog.h"

namespace tabulon {

inline constexpr std::wstring_view kSteelBaseFile = L"СТАЛИ.txt";

struct SteelGroup {
    std::wstring name;
    std::vector<std::wstring> steels{};
};

// In file order, which is also the order of steels in a take-off.
std::vector<SteelGroup> LoadSteels(std::wstring_view folder);

class CDialogSteel : public CDialog {
public:
    explicit CDialogSteel(CWnd* parent = nullptr);

    // The grade followed by its group, unless that begins with "$".
    std::wstring SteelText() const;

    std::wstring folder;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelChangeGroup();

    std::vector<SteelGroup> groups_;
    std::wstring group_;
    std::wstring steel_;
};

}  // namespace tabulon
