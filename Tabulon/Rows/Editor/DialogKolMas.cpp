// The two small dialogs of the row editor's strip: the sums of picked rows, and the text properties of picked rows.
#include "Tabulon/Rows/Editor/DialogKolMas.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// kObject has the value of CDialogKolMas::kIntoObject, the result the dialog ends with when that
// button is pressed.
enum Control {
    kQuantity = 204,
    kMass = 205,
    kQuantityBox = 226,
    kMassBox = 227,
    kCentre = 276,
    kObject = 3,
    kStyle = 245,
    kHeight = 268,
    kOblique = 269,
    kWidthFactor = 270,
};

using namespace ui;
const DialogTemplate kKolMasTemplate{
    CDialogKolMas::kTemplateId, L"Количество и масса",
    Column{
        Grid{Row{L"Количество", Edit(kQuantity).Chars(14), Check(kQuantityBox)},
             Row{L"Масса", Edit(kMass).Chars(14), Check(kMassBox)}},
        Check(kCentre, L"Центрировать тект при вставке"),
        Row{Stretch(), DefaultButton(IDOK, L"Точка"), Button(kObject, L"Объект"), Button(IDCANCEL, L"Отмена")},
    }};

const DialogTemplate kPropertiesTemplate{
    CDialogProperties::kTemplateId, L"Свойства",
    Column{
        Grid{Row{L"Стиль текста", DropList(kStyle).Grow()}, Row{L"Высота", Edit(kHeight)},
             Row{L"Наклон", Edit(kOblique)}, Row{L"Сжатие", Edit(kWidthFactor)}},
        Label(L"Если не хотите изменять свойство, задайте ему значение -1"),
        OkCancel(),
    }};

}  // namespace

CDialogKolMas::CDialogKolMas(CWnd* parent) : CDialog(kKolMasTemplate, parent) {
    OnClick(kQuantityBox, &CDialogKolMas::OnQuantityBox);
    OnClick(kMassBox, &CDialogKolMas::OnMassBox);
    OnClick(kObject, &CDialogKolMas::OnIntoObject);
}

// The quantity box is not exchanged: insertMass alone carries the choice, and 0 means the quantity
// whether that box is checked or not.
void CDialogKolMas::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kQuantity, quantity);
    DDX_Text(dx, kMass, mass);
    DDX_Check(dx, kMassBox, insertMass);
    DDX_Check(dx, kCentre, centreText);
}

// Each box clears the other when it is checked; both may be clear, and then the quantity is inserted.
void CDialogKolMas::OnQuantityBox() {
    if (IsDlgButtonChecked(kQuantityBox)) CheckDlgButton(kMassBox, 0);
}
void CDialogKolMas::OnMassBox() {
    if (IsDlgButtonChecked(kMassBox)) CheckDlgButton(kQuantityBox, 0);
}

void CDialogKolMas::OnIntoObject() {
    // The fields are filled from the controls before the dialog ends; if the exchange fails, it
    // stays open.
    if (UpdateData(true)) EndDialog(kIntoObject);
}

CDialogProperties::CDialogProperties(CWnd* parent) : CDialog(kPropertiesTemplate, parent) {}

// The text style is missing here because it is an object id: OnInitDialog selects it in the list
// and OnOK reads it back.
void CDialogProperties::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kHeight, height);
    DDX_Text(dx, kOblique, oblique);
    DDX_Text(dx, kWidthFactor, widthFactor);
}

bool CDialogProperties::OnInitDialog() {
    // This must come first: the exchange in it writes the numbers into the boxes, and the loop
    // below then blanks the negative ones.
    CDialog::OnInitDialog();
    auto& styles = Item<CComboBox>(kStyle);
    CDrawEntity::FillTextStyleCombo(styles, false);
    // No selection means that the style is left alone, so the list starts without one unless
    // textStyle is set.
    styles.SetCurSel(-1);
    if (textStyle) CDrawEntity::SelectComboItemById(styles, textStyle);
    // A property that stays as it is shows an empty box.
    for (const auto& [id, value] : {std::pair{kHeight, height}, {kOblique, oblique}, {kWidthFactor, widthFactor}})
        if (value < 0) SetDlgItemText(id, L"");
    return true;
}

// Turns empty boxes back into -1 for the exchange. With "5" as the height and the other two empty,
// height becomes 5 and oblique and widthFactor become -1.
void CDialogProperties::OnOK() {
    const auto& styles = Item<CComboBox>(kStyle);
    if (styles.GetCurSel() >= 0) textStyle = CDrawEntity::GetSelectedComboId(styles);
    // Keeps what the user had in the boxes, trimmed, for the case that the exchange fails.
    std::vector<std::pair<int, std::wstring>> typed;
    for (int id : {kHeight, kOblique, kWidthFactor}) {
        const std::wstring text = Trim(GetDlgItemText(id));
        typed.emplace_back(id, text);
        if (text.empty()) SetDlgItemText(id, L"-1");
    }
    if (UpdateData(true)) {
        EndDialog(IDOK);
        return;
    }
    // The dialog stays open after a failed exchange, so the boxes get their texts back and an
    // empty one does not suddenly show -1.
    for (const auto& [id, text] : typed) SetDlgItemText(id, text);
}

}  // namespace tabulon
