/*
 * Edits the element colour table as a grid of texts. OnInitDialog splits the stored items into
 * cells, the user types into them or fills them through their buttons, and CollectItems joins the
 * rows into items again. OK saves them to the drawing and closes, while the default button saves
 * them as the user's list and leaves the dialog open. The rows keep no tie to the items they came
 * from, so a save writes just what the cells hold.
 */
#include "Tabulon/Positions/Dialog/DialogColorParam.h"

#include "Platform/Editor/Controls/ColorDialog.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Positions/ColorItems.h"

namespace tabulon {
namespace {

enum ControlId { kRows = 270, kUse = 430, kSaveDefault = 316 };

using namespace ui;

const DialogTemplate kTemplate{
    CDialogColorParam::kTemplateId, L"Соответствие параметров базы данных цветам элементов",
    Column{Control<CFListCtrl>(kRows).Size(740, 240), Check(kUse, L"Использовать цветовые параметры"),
           Row{Button(kSaveDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"OK"),
               Button(IDCANCEL, L"Отмена")}},
    WS_THICKFRAME};

struct ColumnSpec {
    const wchar_t* header;
    int width;
    int kind;
};
// The order has to match the enum Column of the class, because the cells are addressed by its
// values.
constexpr ColumnSpec kColumns[] = {
    {L"Цвет", 80, FLCP_EDIT | FLCP_BUTTON}, {L"Линия", 80, FLCP_EDIT},        {L"Файл", 140, FLCP_BUTTON},
    {L"Класс", 140, FLCP_BUTTON},           {L"№ профиля", 140, FLCP_BUTTON}, {L"Сталь", 140, FLCP_BUTTON}};

}  // namespace

CDialogColorParam::CDialogColorParam(CWnd* parent) : CDialog(kTemplate, parent) {
    OnNotification(kRows, FLN_BUTTONCLICK, &CDialogColorParam::OnButton);
    OnClick(kSaveDefault, [this] {
        // UpdateData comes first because CollectItems takes the flag from useColors_, not from the
        // check box.
        if (UpdateData()) SaveColorItems(CollectItems(), true);
    });
}

void CDialogColorParam::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kRows, list_);
    DDX_Check(dx, kUse, useColors_);
}

bool CDialogColorParam::OnInitDialog() {
    const ColorItems table = LoadColorItems();
    // Set before the base call, whose data exchange carries the value into the check box.
    useColors_ = table.useColors;
    CDialog::OnInitDialog();
    list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.SetRowSelect(false);  // the cells are edited in place
    list_.SetFRowLineCount(1);
    for (const ColumnSpec& column : kColumns)
        list_.InsertFColumn(-1, column.header, column.width, LVCFMT_LEFT, list_.AddControlProfile(column.kind));
    // Items with fewer parts than a colour and four texts are not shown, and so are lost at the next save.
    for (const std::wstring& item : table.items) {
        if (Find(item, L'#') < 0) continue;
        std::wstring color = Before(item, L"#");
        const std::wstring linetype = SplitAtStar(color);
        ElementKey element;
        if (!SplitColorItemKey(After(item, L"#"), element)) continue;
        // "3*DASHED#f#c#p#s" fills the row with 3, DASHED, f, c, p and s.
        AddRow(FLIP_LAST, {color, linetype, element.file, element.klass, element.profile, element.steel});
    }
    return true;
}

// Surplus texts are dropped, and with too few the remaining cells are not written.
POSITION CDialogColorParam::AddRow(POSITION after, const std::vector<std::wstring>& texts) {
    const POSITION row = list_.InsertFRow(kRootRow, after);
    for (int column = 0; column < kColumnCount && column < static_cast<int>(texts.size()); ++column)
        list_.SetFItemText(row, column, texts[column]);
    return row;
}

ColorItems CDialogColorParam::CollectItems() const {
    ColorItems table;
    table.useColors = useColors_ != 0;
    for (const POSITION row : list_.GetFChildren()) {
        const auto text = [&](int column) { return list_.GetFItemText(row, column); };
        std::wstring colorPart = text(kColour);
        // A linetype alone is enough for an item: it gives "*DASHED", which passes the test below
        // and which SplitAtStar reads back as an empty colour.
        if (!text(kLinetype).empty()) colorPart += L"*" + text(kLinetype);
        if (colorPart.empty() || text(kFile).empty()) continue;
        table.items.push_back(colorPart + L"#" +
                              MakeColorItemKey({text(kFile), text(kClass), text(kProfile), text(kSteel)}));
    }
    return table;
}

void CDialogColorParam::OnOK() {
    if (!UpdateData()) return;
    SaveColorItems(CollectItems(), false);
    EndDialog(IDOK);
}

// The new text of the clicked cell goes back in record.text together with kFListAccept. When the
// user gives up either choice, kFListCancel is returned and no cell has been written.
int CDialogColorParam::OnButton(XFList_Notify& record) {
    const POSITION row = record.row;
    if (record.column == kColour) {
        const auto color = gcedSetColorDialog(ToInt(list_.GetFItemText(row, kColour)), false);
        if (!color) return kFListCancel;
        record.text = std::to_wstring(*color);
        return kFListAccept;
    }
    CDialogDB dialog(this);
    DbChoice choice{.file = list_.GetFItemText(row, kFile),
                    .className = list_.GetFItemText(row, kClass),
                    .element = list_.GetFItemText(row, kProfile),
                    .steel = list_.GetFItemText(row, kSteel)};
    if (SelectDbElement(dialog, choice, true) != kDbChosen) return kFListCancel;
    const std::wstring chosen[] = {choice.file, choice.className, choice.element, choice.steel};
    // The four cells describe one element, so they change together, whichever of their buttons was
    // clicked.
    for (int column = kFile; column <= kSteel; ++column) list_.SetFItemText(row, column, chosen[column - kFile]);
    // The columns with buttons are kColour, handled above, and kFile to kSteel, so the index runs
    // from 0 to 3. A button on the linetype column would need a branch of its own before this.
    record.text = chosen[record.column - kFile];
    return kFListAccept;
}

void CDialogColorParam::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked == &list_) ShowRowsContextMenu(*this, list_, screenPoint);
}

bool CDialogColorParam::OnCommand(int id, int code, CWnd* control) {
    // A command without a control comes from a menu; those of the dialog's buttons must not reach
    // the row commands.
    if (!control) RunRowsContextCommand(list_, id);
    return CDialog::OnCommand(id, code, control);
}

}  // namespace tabulon
