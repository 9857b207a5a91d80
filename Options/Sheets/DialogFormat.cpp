/*
 * Lets the user choose the size and orientation of a sheet and the file of its title block.
 * Choosing a standard format fills the width and height boxes, and choosing a file fills its box;
 * the data exchange then carries the boxes into the members. GetData accepts the input only after
 * the title block file has been tested. The scale and text height can be saved as defaults, while
 * the sheet itself is stored with the drawing.
 */
#include "Options/Sheets/DialogFormat.h"

#include "Platform/Database/Database.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {
namespace {

using namespace ui;

enum Control {
    kWidth = 201,
    kHeight = 202,
    kAsXref = 228,
    kFormat = 243,
    kStampFile = 244,
    kBrowse = 245,
    kApproval = 246,
    kLandscape = 247,
    kPortrait = 248,
};

// Sides in millimetres for the landscape position, the longer one first. The orientation is kept
// apart in `portrait` and does not swap them.
struct StandardFormat {
    const wchar_t* name;
    int width;
    int height;
};
// The position in this array is also the position in the format list, so the list must be filled
// in this order and stay unsorted.
constexpr StandardFormat kFormats[] = {{L"A1", 841, 594}, {L"A2", 594, 420}, {L"A3", 420, 297}, {L"A4", 297, 210}};

const DialogTemplate kTemplate{
    226, L"Формат",
    Column{
        Row{Column{Row{L"Формат", DropList(kFormat)}, Row{L"Ширина", Edit(kWidth)}, Row{L"Высота", Edit(kHeight)}},
            Group{L"Ориентация", Radio(kLandscape, L"Альбомная"), Radio(kPortrait, L"Книжная")}},
        CollapseBar(),
        Row{L"Файл штампа", Edit(kStampFile).Width(200).Grow(), Button(kBrowse, L"...")},
        Check(kAsXref, L"Внешней ссылкой (X-Ref)"),
        Check(kApproval, L"Штамп согласования"),
        Row{L"Масштабный коэффициент", Edit(CDialogOtmPlan::kScale)},
        Row{L"Высота текста", Edit(CDialogOtmPlan::kTextHeight)},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogOtmPlan::kMoreSettings, L"Еще настройки")},
    }};

}  // namespace

CDialogFormat::CDialogFormat() : CDialogOtmPlan(kTemplate) {
    text = L")))";
    OnSelChange(kFormat, &CDialogFormat::OnFormatChanged);
    OnClick(kBrowse, &CDialogFormat::OnBrowseStamp);
}

void CDialogFormat::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Text(dx, kWidth, sheetWidth);
    DDX_Text(dx, kHeight, sheetHeight);
    DDX_Path(dx, kStampFile, stampFile);
    DDX_Check(dx, kApproval, approvalStamp);
    DDX_Check(dx, kAsXref, stampAsXref);
    // The value is the position of the chosen button in its group, which starts at kLandscape: 0
    // is landscape and 1 is portrait.
    DDX_Radio(dx, kLandscape, portrait);
}

void CDialogFormat::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"Format_THeigh", m_dTHeigh, 3);
    // Saving defaults ends here, after the scale and the text height.
    if (settings.IsSavingAsDefault()) return;
    // The sheet belongs to the drawing alone; what it lacks stays as the dialog has it.
    const SettingsExchange drawing = settings.InSection(SettingsExchange::kDrawingOnly);
    drawing.Value(L"WFormat", sheetWidth, sheetWidth);
    drawing.Value(L"HFormat", sheetHeight, sheetHeight);
    drawing.Value(L"FileStamp", stampFile, stampFile);
    drawing.Value(L"StampXRef", stampAsXref, stampAsXref);
    drawing.Value(L"StampS", approvalStamp, approvalStamp);
    drawing.Value(L"FOrient", portrait, portrait);
    drawing.Value(L"FormatA", formatName, formatName);
}

bool CDialogFormat::OnInitDialog() {
    CDialogOtmPlan::OnInitDialog();
    auto& formats = Item<CComboBox>(kFormat);
    for (const StandardFormat& format : kFormats) formats.AddString(format.name);
    // The custom entry comes after the standard ones, at index 4, which has no counterpart in
    // kFormats.
    formats.AddString(L"<Свой>");
    // Searches the whole list for the stored name. If nothing matches, no entry is selected, and
    // OnFormatChanged returns without touching the boxes.
    formats.SelectString(-1, formatName);
    // Selecting from code does not notify the dialog as a user's choice does, so the handler is
    // called directly.
    OnFormatChanged();
    // The base call has already shown the empty path, so the default has to go into both the
    // member and the box.
    if (stampFile.empty()) {
        stampFile = os::JoinPath(CDrawEntity::GetModuleFolder(), L"stamp.dwg");
        ShowPath(Item(kStampFile), stampFile);
    }
    return true;
}

void CDialogFormat::OnFormatChanged() {
    const int index = Item<CComboBox>(kFormat).GetCurSel();
    if (index < 0) return;
    // The name is taken over here because DoDataExchange does not handle the list; it changes with
    // the selection and not on acceptance.
    formatName = GetDlgItemText(kFormat);
    SetDlgItemReadOnly({kWidth, kHeight}, !IsCustomFormat());
    // Has to come before the lookups, as the custom entry's index lies past the end of kFormats.
    // The boxes keep their last numbers as a starting point: after A3, a custom sheet begins with
    // 420 by 297.
    if (IsCustomFormat()) return;
    SetDlgItemInt(kWidth, kFormats[index].width);
    SetDlgItemInt(kHeight, kFormats[index].height);
}

// Only the box changes; stampFile follows with the next data exchange. Cancelling keeps the path
// that was there.
void CDialogFormat::OnBrowseStamp() {
    const auto path = AskOpenFileName({.filter = L"Файлы AutoCAD (*.dwg)|*.dwg||", .defaultExtension = L"dwg"});
    if (path) ShowPath(Item(kStampFile), *path);
}

// A title block that cannot be read would leave the sheet half drawn, its insertion's prompts answered by what
// follows them. A file of another kind is the business of an office's own sheet function.
std::optional<std::wstring> StampFileProblem(const std::wstring& path) {
    if (!os::FileExists(path)) return L"Файл штампа \"" + os::ShownPath(path) + L"\" не найден";
    // Files with another extension only have to exist; the comparison ignores case, so STAMP.DWG
    // is tested like stamp.dwg.
    if (!EndsWithNoCase(path, L".dwg") && !EndsWithNoCase(path, L".dxf")) return std::nullopt;
    // The drawing is read just to see whether it can be; the loaded copy is dropped when the
    // function returns.
    const LoadedDrawing stamp = SystemUtil::ReadDwgFile(path);
    if (!stamp.database) return L"Файл штампа \"" + os::ShownPath(path) + L"\" не читается. " + stamp.error;
    return std::nullopt;
}

bool CDialogFormat::GetData() {
    // Must come first, since the test below needs the path now in the box and not the one from the
    // last exchange.
    if (!UpdateData()) return false;
    if (const auto problem = StampFileProblem(stampFile)) return Refuse(*problem);
    // Looked up on acceptance and not on opening, so that a text style changed while the dialog
    // was open is taken into account.
    m_idTextStyle = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId");
    return true;
}

void CDialogFormat::OnMoreSettings() {
    CDialog1(this).DoModal();
}

}  // namespace options
