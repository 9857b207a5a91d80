/*
 * Holds the text settings of a mark, shows them on a page and writes them to the marks of the
 * drawing. Width factor and oblique can each come from the text style; then the store gets a
 * marker, and ApplyStyleValues puts the style's number into the member. After a load that call is
 * therefore needed before the numbers are used. Several methods test for a window, because the
 * object also serves as a plain record of settings without one.
 */
#include "Tabulon/Positions/Dialog/DialogPosVyn.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/PosBlockEditing.h"

namespace tabulon {
namespace {

enum ControlId {
    kHeight = 223,
    kLowerHeight = 224,
    kOblique = 239,
    kWidth = 240,
    kStyle = 245,
    kObliqueByStyle = 250,
    kWidthByStyle = 251,
    kOffsetUp = 312,
    kOffsetDown = 313,
    kOffsetHorizontal = 314,
};

constexpr std::wstring_view kSection = L"Position";
constexpr std::wstring_view kStyleKey = L"TextStyleId_VYN";

using namespace ui;

const DialogTemplate kTemplate{
    CDialogPosVyn::kTemplateId, L"Установка позиции",
    Column{
        Row{L"Стиль текста", DropList(kStyle).Grow()},
        Grid{Row{L"Высота текста", Edit(kHeight), Space()}, Row{L"Высота нижнего текста", Edit(kLowerHeight), Space()},
             Row{L"Угол наклона", Edit(kOblique), Check(kObliqueByStyle, L"по стилю")},
             Row{L"Степень сжатия", Edit(kWidth), Check(kWidthByStyle, L"по стилю")}},
        Group{L"Отступ текста от полки", Row{L"Вверх", Edit(kOffsetUp), L"Вниз", Edit(kOffsetDown),
                                             Row{L"По горизонтали", Edit(kOffsetHorizontal)}.Hidden()}}}};

}  // namespace

CDialogPosVyn::CDialogPosVyn(CWnd* parent) : CDialog(kTemplate, parent) {
    OnSelChange(kStyle, [this] { ApplyStyleValues(); });
    OnClick({kObliqueByStyle, kWidthByStyle}, [this] { ApplyStyleValues(); });
    OnFocusLost(kHeight, &CDialogPosVyn::OnHeightLeft);
}

// A width factor or an oblique angle left to the style is stored as kFromTextStyle, while the page goes on showing
// the style's own.
void CDialogPosVyn::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSection);
    // Copies go through the exchange, so that saving the marker does not overwrite the number the
    // page shows.
    double storedWidth = widthByStyle ? kFromTextStyle : widthFactor;
    double storedOblique = obliqueByStyle ? kFromTextStyle : oblique;
    settings.Value(L"WT_VYN", storedWidth, kFromTextStyle);
    settings.Value(L"OT_VYN", storedOblique, kFromTextStyle);
    settings.Value(L"HT_VYN", textHeight, textHeight);
    // The upper height has to be exchanged before this line, because it is the fallback for the
    // lower one: with 5 stored above and nothing here, both become 5.
    settings.Value(L"HT2_VYN", lowerTextHeight, textHeight);
    settings.Value(L"VBOT_VYN", offsetDown, offsetDown);
    settings.Value(L"VTOP_VYN", offsetUp, offsetUp);
    if (settings.IsLoading()) {
        // This may be the marker and not a usable factor; ApplyStyleValues replaces it.
        widthFactor = storedWidth;
        widthByStyle = storedWidth == kFromTextStyle;
        oblique = storedOblique;
        obliqueByStyle = storedOblique == kFromTextStyle;
        // With a window the list is filled and the stored style selected in it; without one only
        // the id is read.
        textStyle = GetSafeHwnd() ? CDrawEntity::SelectTextStyleFromDict(Item<CComboBox>(kStyle), true, kStyleKey)
                                  : CDrawEntity::GetTextStyleIdFromDict(kStyleKey);
    } else if (!settings.IsSavingAsDefault()) {
        // The handle is stored and not the object id, which is valid only while the drawing is
        // open.
        CDrawEntity::SetSettingInt64(kSection, kStyleKey, static_cast<int64_t>(textStyle.handle().value()));
    }
}

bool CDialogPosVyn::TakeStyleSelection() {
    // DoDataExchange does not cover the style list, so its selection is fetched here. Without a
    // window the members stand as they are and the result is true.
    if (GetSafeHwnd()) textStyle = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kStyle));
    return !GetSafeHwnd() || UpdateData();
}

void CDialogPosVyn::ApplyStyleValues() {
    // Takes in the check boxes and typed numbers first; otherwise the UpdateData(false) below
    // would put the old ones back. A refused value ends the method with nothing changed by the
    // style.
    if (GetSafeHwnd() && !UpdateData()) return;
    if (obliqueByStyle || widthByStyle) {
        const GcDbObjectId style = GetSafeHwnd() ? CDrawEntity::GetSelectedComboId(Item<CComboBox>(kStyle)) : textStyle;
        // When the style cannot be read, the previous numbers stay.
        if (const auto data = CDrawEntity::GetTextStyleData(CDrawEntity::ResolveTextStyleId(style))) {
            if (obliqueByStyle) oblique = data->oblique;
            if (widthByStyle) widthFactor = data->widthFactor;
        }
    }
    if (!GetSafeHwnd()) return;
    UpdateData(false);
    EnableByStyle();
}

// The lower text height and the horizontal offset stay as each mark has them.
void CDialogPosVyn::ApplyToAllPositions() {
    ExchangeSettings(SettingsExchange::Saving(false));
    // A null style means the current one, so it is resolved to a real id once, before the loop.
    const GcDbObjectId style = CDrawEntity::ResolveTextStyleId(textStyle);
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfName, L"qnBlockPos*"}})) {
        SetPosBlockProperty(kPosTextHeight, id, textHeight);
        // The marks get the actual number even when it comes from the style, while the settings
        // stored above hold the marker.
        SetPosBlockProperty(kPosTextWidth, id, widthFactor);
        SetPosBlockProperty(kPosTextOblique, id, oblique);
        SetPosBlockProperty(kPosTextStyle, id, style);
        SetPosBlockProperty(kPosUpperOffset, id, offsetUp);
        SetPosBlockProperty(kPosLowerOffset, id, offsetDown);
    }
}

void CDialogPosVyn::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kHeight, textHeight);
    DDX_Text(dx, kLowerHeight, lowerTextHeight);
    DDX_Text(dx, kOblique, oblique);
    DDX_Text(dx, kWidth, widthFactor);
    DDX_Check(dx, kObliqueByStyle, obliqueByStyle);
    DDX_Check(dx, kWidthByStyle, widthByStyle);
    DDX_Text(dx, kOffsetUp, offsetUp);
    DDX_Text(dx, kOffsetDown, offsetDown);
    // The template hides the row of this edit, so the offset passes through without the user
    // seeing it.
    DDX_Text(dx, kOffsetHorizontal, offsetHorizontal);
}

bool CDialogPosVyn::OnInitDialog() {
    // The base call comes first: the list of styles must exist before the settings are loaded into
    // it.
    CDialog::OnInitDialog();
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));  // fills the list of styles and shows the stored one
    // Needed before ApplyStyleValues, which begins by reading the controls back and would
    // otherwise replace the loaded values with those shown before.
    UpdateData(false);
    ApplyStyleValues();
    return true;
}

void CDialogPosVyn::EnableByStyle() {
    EnableDlgItem(kOblique, !obliqueByStyle);
    EnableDlgItem(kWidth, !widthByStyle);
}

// While the two heights are equal, the lower one follows.
void CDialogPosVyn::OnHeightLeft() {
    // Text that is not a number leaves both heights alone.
    const std::optional<double> height = ParseDoubleWithComma(GetDlgItemText(kHeight));
    if (!height) return;
    // textHeight is still the height before the edit, so the comparison must precede its update.
    // With 3 and 3, typing 5 makes both 5; with 3 and 2.5, the lower one stays 2.5.
    if (lowerTextHeight == textHeight) {
        SetDlgItemText(kLowerHeight, GetDlgItemText(kHeight));
        lowerTextHeight = *height;
    }
    textHeight = *height;
}

}  // namespace tabulon
