#include "Calculator/Finishing/DialogItemA.h"

#include "Platform/Os/Text.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

using namespace ui;

enum Control { kHeight = 228, kSill = 229, kReveal = 230, kWidth = 278 };

const DialogTemplate kTemplate{
    10010, L"Размеры проёма",
    Column{Grid{Row{L"Ширина проёма, м", Edit(kWidth)}, Row{L"Высота проёма, м", Edit(kHeight)},
                Row{L"Высота от пола до низа проема, м", Edit(kSill), L"(для двери = 0)"},
                Row{L"Ширина откоса проёма, м", Edit(kReveal), L"(можно не задавать)"}},
           OkCancel()}};

class CDialogItemA : public CDialog {
public:
    CDialogItemA(CWnd& parent, std::wstring_view record) : CDialog(kTemplate, &parent), sizes_(Split(record, L'*')) {
        sizes_.resize(4);
    }

    std::wstring Record() const {
        const auto isGiven = [](const std::wstring& size) {
            return !size.empty() && SystemUtil::TextToDouble(size) >= 0;
        };
        std::wstring record = sizes_[0] + L"*" + sizes_[1];
        if (isGiven(sizes_[2]) || isGiven(sizes_[3])) record += L"*" + (isGiven(sizes_[2]) ? sizes_[2] : L"0");
        if (isGiven(sizes_[3])) record += L"*" + sizes_[3];
        return record;
    }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        auto size = sizes_.begin();
        for (const int edit : {kWidth, kHeight, kSill, kReveal}) DDX_Text(dx, edit, *size++);
        if (!dx.IsSaving()) return;
        if (SystemUtil::TextToDouble(sizes_[0]) <= 0) return dx.Fail(kWidth, L"Не задана ширина проёма");
        if (SystemUtil::TextToDouble(sizes_[1]) <= 0) dx.Fail(kHeight, L"Не задана высота проёма");
    }

private:
    std::vector<std::wstring> sizes_;
};

}  // namespace

std::optional<std::wstring> EditOpening(CWnd& parent, std::wstring_view record) {
    CDialogItemA dialog(parent, record);
    return dialog.DoModal() == IDOK ? std::optional(dialog.Record()) : std::nullopt;
}

}  // namespace calculator
