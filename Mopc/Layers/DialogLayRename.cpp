#include "Mopc/Layers/DialogLayRename.h"

#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

using namespace ui;

enum Control {
    kFirstOperation = 206,
    kNewPrefix = 273,
    kNewSuffix = 274,
    kSearched = 275,
    kReplacement = 276,
    kOldPrefix = 277,
    kOldSuffix = 278
};

const DialogTemplate kTemplate{
    250, L"Групповое переименование слоев",
    Column{Grid{Row{Radio(kFirstOperation, L"Добавить в начало"), Edit(kNewPrefix).Chars(30)},
                Row{Radio(kFirstOperation + 1, L"Добавить в конец"), Edit(kNewSuffix).Chars(30)},
                Row{Radio(kFirstOperation + 2, L"Убрать в начале"), Edit(kOldPrefix).Chars(30)},
                Row{Radio(kFirstOperation + 3, L"Убрать в конце"), Edit(kOldSuffix).Chars(30)},
                Row{Radio(kFirstOperation + 4, L"Заменить строку"), Edit(kSearched).Chars(30)},
                Row{Label(L"на строку").Indent(), Edit(kReplacement).Chars(30)}},
           OkCancel()}};

// By operation.
constexpr struct {
    int control;
    const wchar_t* missing;
} kOperands[] = {{kNewPrefix, L"Не задана строка для добавления в начало."},
                 {kNewSuffix, L"Не задана строка для добавления в конец."},
                 {kOldPrefix, L"Не задана строка для удаления в начале."},
                 {kOldSuffix, L"Не задана строка для удаления в конце."},
                 {kSearched, L"Не задана строка для замены."}};

}  // namespace

CDialogLayRename::CDialogLayRename(std::vector<std::wstring> names, CWnd* parent)
    : CDialog(kTemplate, parent), names_(std::move(names)) {
    if (names_.size() == 1) operation_ = kReplaceText;
}

void CDialogLayRename::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kFirstOperation, operation_);
}

bool CDialogLayRename::OnInitDialog() {
    CDialog::OnInitDialog();
    if (operation_ == kReplaceText) {
        SetDlgItemText(kSearched, names_.front());
        GotoDlgCtrl(kReplacement);
    }
    return true;
}

std::wstring CDialogLayRename::NewName(const std::wstring& name, const std::wstring& operand) const {
    switch (operation_) {
        case kAddPrefix: return operand + name;
        case kAddSuffix: return name + operand;
        case kRemovePrefix: return name.starts_with(operand) ? Mid(name, Length(operand)) : name;
        case kRemoveSuffix: return name.ends_with(operand) ? Left(name, Length(name) - Length(operand)) : name;
        default: return Replace(name, operand, GetDlgItemText(kReplacement));
    }
}

void CDialogLayRename::OnOK() {
    if (!UpdateData() || operation_ < 0) return;
    const std::wstring operand = GetDlgItemText(kOperands[operation_].control);
    if (operand.empty()) {
        MessageBox(kOperands[operation_].missing, MB_ICONERROR);
        return;
    }
    for (const std::wstring& name : names_)
        if (const auto layer = Open<GcDbLayerTableRecord>(CDrawEntity::GetLayerId(name), kForWrite))
            layer->setName(NewName(name, operand));
    EndDialog(IDOK);
}

}  // namespace mopc
