// Dialog 200, the strip of the row editor. The row fields stand left to right in the order of the table's columns,
// each group over its flags and menu buttons, because the form and quantity layout moves them by the distances
// measured between the edits: hiding the format group moves everything right of it one step to the left.
#include "Platform/Windows/DialogTemplate.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

using namespace ui;

constexpr int kStripTop = 6;
constexpr int kCaptionTop = 40;
constexpr int kEditTop = 56;
constexpr int kFlagTop = 84;
constexpr int kEditHeight = 22;
constexpr int kFlagHeight = 18;
constexpr int kTool = 26;
constexpr int kMenuButton = 24;

Element StripButton(int id, int index) {
    return ToolButton(id).At(10 + 27 * index, kStripTop, kTool, kTool);
}
Element SecondStripButton(int id, int index) {
    return ToolButton(id).At(302 + 27 * index, kStripTop, kTool, kTool);
}
Element Caption(int id, const wchar_t* text, int x, int width) {
    return Label(text).Id(id).At(x, kCaptionTop, width, 16);
}
Element FieldEdit(int id, int x, int width) {
    return Edit(id).At(x, kEditTop, width, kEditHeight);
}
Element Flag(int id, int x, const wchar_t* text = L"", int width = kFlagHeight) {
    return Check(id, text).At(x, kFlagTop, width, kFlagHeight);
}
Element MenuButton(int id, int x, int y = kFlagTop - 3) {
    return ToolButton(id).At(x, y, kMenuButton, kMenuButton);
}

}  // namespace

extern const DialogTemplate kRowEditorTemplate;
const DialogTemplate kRowEditorTemplate{
    kRowEditorTemplateId, L"Заполнение спецификаций",
    Canvas{
        // The command strip.
        Group{L""}.At(4, 1, 284, 36),
        StripButton(kButtonInsertPoint, 0),
        StripButton(kButtonSelectRows, 1),
        StripButton(kButtonSumRows, 2),
        StripButton(kButtonFindPositions, 3),
        StripButton(kButtonCopyRows, 4),
        StripButton(kButtonPasteRows, 5),
        StripButton(kButtonPositions, 6),
        StripButton(kButtonCheckItemMass, 7),
        StripButton(kButtonBlankSpec, 8),
        StripButton(kButtonSteelSheet, 9),
        Group{L""}.Id(kFrameStrip).At(296, 1, 628, 36),
        SecondStripButton(kButtonExplode, 0),
        SecondStripButton(kButtonItemBaseEditor, 1),
        SecondStripButton(kButtonOptions, 2),
        SecondStripButton(kButtonDictText, 3),
        Label(L"Тип").Id(kCaptionType).At(416, kStripTop + 5, 30, 16),
        DropList(kComboType).At(450, kStripTop + 2, 300, kEditHeight),
        DefaultButton(IDOK, L"").At(894, kStripTop, kTool, kTool),
        // The row fields, in the order Tab visits them: left to right along the row, as a row is typed.
        Caption(kCaptionFormat, L"Формат", 8, 46),
        FieldEdit(kEditFormat, 8, 46),
        Caption(kCaptionZona, L"Зона", 58, 46),
        FieldEdit(kEditZona, 58, 46),
        Caption(kCaptionPos, L"Поз.", 108, 46),
        FieldEdit(kEditPos, 108, 46),
        Caption(kCaptionOboz, L"Обозначение", 158, 136),
        FieldEdit(kEditOboz, 158, 136),
        Caption(kCaptionName, L"Профиль", 298, 120),
        FieldEdit(kEditName, 298, 120),
        Caption(kCaptionNProf, L"№ (размеры, марка)", 422, 124),
        FieldEdit(kEditNProf, 422, 124),
        Caption(kCaptionLen, L"Длина", 580, 56),
        FieldEdit(kEditLen, 580, 56),
        // Quantity: the extra columns are made right of 204 and follow it in the tab order; the total comes after them.
        Group{L"Кол."}.Id(kFrameKol).At(640, 38, 66, 68),
        FieldEdit(kEditKol, 646, 54),
        FieldEdit(kEditTotal, 646, 54).Hidden(),
        Caption(kCaptionMas, L"Масса", 710, 56),
        FieldEdit(kEditMas, 710, 56),
        Caption(kCaptionPrim, L"Примечание", 770, 120),
        FieldEdit(kEditPrim, 770, 120),
        // Under the fields, again left to right: the column flags, the phrase menus, the steel and the database.
        Flag(kCheckFormat, 8),
        MenuButton(kButtonDictFormat, 32),
        Flag(kCheckZona, 58),
        MenuButton(kButtonDictZona, 82),
        Flag(kCheckPos, 108),
        Flag(kCheckOboz, 158),
        Flag(kCheckOboz2, 180).Hidden(),
        MenuButton(kButtonDictOboz, 274),
        MenuButton(kButtonDictName, 398),
        Label(L"Сталь").Id(kCaptionSteel).At(422, kFlagTop + 1, 50, 16),
        Edit(kEditSteel).ReadOnly().At(474, kFlagTop - 2, 72, kEditHeight),
        ToolButton(kButtonDatabase).At(550, kEditTop - 2, kTool, kTool),
        ToolButton(kButtonTextParams).Hidden().At(550, kStripTop, kTool, kTool),
        Button(kButtonStartEnd, L"...").Hidden().At(550, kFlagTop - 2, kTool, kEditHeight),
        Flag(kCheckRunningMetres, 580, L"м. п.", 56),
        Spin(kSpinKol).Style(UDS_HORZ).At(646, kFlagTop, 32, 16),
        Flag(kCheckTotal, 646).Hidden(),
        Flag(kCheckMas, 710),
        Flag(kCheckMassToNote, 770, L"Масса", 64),
        Flag(kCheckNote, 840),
        MenuButton(kButtonDictPrim, 870),
        MenuButton(kButtonKonstr, 896, kEditTop + 1),
        // The status line.
        Label(kStatusLine).At(8, 108, 916, 16),
    }};

}  // namespace tabulon
