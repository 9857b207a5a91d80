/*
 * Shows a label and an edit box, both filled from the constructor's arguments, and leaves the
 * edited text in m_value.
 */
#include "Calculator/Common/DialogItem.h"

#include "Platform/Windows/DialogTemplate.h"

namespace calculator {
namespace {

enum ControlId { kLabel = 226, kValue = 227 };

using namespace ui;
const DialogTemplate kTemplate{208, L"Quorin++",
                               Column{Label(kLabel, L"Значение (размеры)"), Edit(kValue).Chars(45).Grow(), OkCancel()}};

}  // namespace

CDialogItem::CDialogItem(std::wstring label, std::wstring value)
    : CDialog(kTemplate), m_value(std::move(value)), m_label(std::move(label)) {}

void CDialogItem::DoDataExchange(CDataExchange& dx) {
    // The label is exchanged like the value, so the template's own caption gives way to m_label.
    DDX_Text(dx, kLabel, m_label);
    DDX_Text(dx, kValue, m_value);
}

}  // namespace calculator
