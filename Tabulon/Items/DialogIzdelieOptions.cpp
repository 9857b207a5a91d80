/*
 * Edits the drawing settings of the items and exchanges them with the stored settings. Each
 * opening loads the settings into the fields and then shows them; OK reads the controls back,
 * saves and closes, while the button for defaults saves with the other form of Saving and leaves
 * the dialog open. The dimension style takes a path of its own, since it is a name in the
 * settings, an object id in the drawing and a selection in the list. The outlets are loaded once
 * at most and afterwards live in the object.
 */
#include "Tabulon/Items/DialogIzdelieOptions.h"

#include "Platform/Database/Database.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Controls/PenControls.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"

namespace tabulon {
namespace {

using C = CDialogIzdelieOptions;
using namespace ui;

const DialogTemplate kTemplate{
    C::kTemplateId, L"Настройки",
    Column{
        Row{CurrentOrOther(L"Цвет линии арматуры", C::kLineColorCurrent, DropList(C::kLineColor)),
            CurrentOrOther(L"Вес линии арматуры", C::kLineWeightCurrent, DropList(C::kLineWeight))},
        Row{CurrentOrOther(L"Цвет размеров", C::kDimColorCurrent, DropList(C::kDimColor)),
            CurrentOrOther(L"Вес размеров", C::kDimWeightCurrent, DropList(C::kDimWeight))},
        Group{L"Размеры", Row{L"Стиль размера", DropList(C::kDimStyle).Grow(), Check(C::kCurrentDimStyle, L"Текущий")},
              Check(C::kScaleDims, L"Масштабировать размеры"),
              Row{L"Отступ первого гориз. размера", Edit(C::kFirstHorzOffset)},
              Row{L"Отступ первого верт. размера", Edit(C::kFirstVertOffset)},
              Row{L"Отступ второго размера", Edit(C::kSecondOffset)}},
        Group{L"Марка изделия", Row{L"Отступ текста марки изделия", Edit(C::kMarkOffset)},
              Row{L"Высота тектста", Edit(C::kMarkHeight)}},
        Group{L"Параметры отображения",
              Grid{Row{L"Верхний выпуск", Edit(C::kTopOutlet), L"Нижний выпуск", Edit(C::kBottomOutlet)},
                   Row{L"Левый выпуск", Edit(C::kLeftOutlet), L"Правый выпуск", Edit(C::kRightOutlet)}},
              Row{L"Отступ доборного вертикального стержня", Edit(C::kVerticalBarOffset)},
              Row{L"Отступ доборного горизонтального стержня", Edit(C::kHorizontalBarOffset)}},
        Row{Button(C::kPosSettings, L"Настройка позиций"), Button(C::kSpecSettings, L"Настройка спецификации"),
            Stretch()},
        Row{Button(C::kSaveDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"OK"),
            Button(IDCANCEL, L"Отмена")}}};

}  // namespace

// Gives the outlets without a dialog; a length missing from the settings gets its default.
ItemOutlets ItemOutlets::FromSettings() {
    ItemOutlets outlets;
    outlets.ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    return outlets;
}

// The defaults repeat the member initialisers in the header, 3 for the four sides and 10 for the
// additional bars, so both places must change together.
void ItemOutlets::ExchangeSettings(const SettingsExchange& settings) {
    settings.Value(L"TOP_IZD", top, 3.0);
    settings.Value(L"BOT_IZD", bottom, 3.0);
    settings.Value(L"LEFT_IZD", left, 3.0);
    settings.Value(L"RIGHT_IZD", right, 3.0);
    settings.Value(L"VERT_IZD", verticalBar, 10.0);
    settings.Value(L"HORZ_IZD", horizontalBar, 10.0);
}

CDialogIzdelieOptions::CDialogIzdelieOptions(CWnd* parent) : CDialog(kTemplate, parent) {
    // The list of a pen has the id of its radio button plus 2: 203 gives 205, the line colour, and
    // 349 gives 351, the dimension weight. Renumbering the controls must keep this distance.
    for (const int radio : {kLineColorCurrent, kLineWeightCurrent, kDimColorCurrent, kDimWeightCurrent})
        EnableWithOther(*this, radio, radio + 2);
    OnClick(kCurrentDimStyle, &CDialogIzdelieOptions::OnCurrentStyle);
    OnClick(kSaveDefault, [this] {
        // Invalid input stops the saving. The fields keep the values read here even if the dialog
        // is then cancelled, until the next opening loads the settings again.
        if (UpdateData()) ExchangeSettings(SettingsExchange::Saving(true));
    });
    OnClick(kPosSettings, [this] {
        CDialogPosTab positions(this);
        positions.settingsOnly = true;
        positions.DoModal();
    });
    OnClick(kSpecSettings, [this] {
        CDialog1 specifications(this);
        specifications.DoModal();
    });
}

// The last argument is the value for a setting not yet stored, and it matches the member
// initialiser in the header.
void CDialogIzdelieOptions::ExchangeSettings(const SettingsExchange& settings) {
    settings.Value(L"ColOL_IZD", lineColor, kKeepCurrent);
    settings.Value(L"ColDL_IZD", dimColor, kKeepCurrent);
    settings.Value(L"WidOL_IZD", lineWeight, kKeepCurrent);
    settings.Value(L"WidDL_IZD", dimWeight, kKeepCurrent);
    settings.Value(L"DDH_IZD", firstHorzOffset, 15.0);
    settings.Value(L"DDV_IZD", firstVertOffset, 15.0);
    settings.Value(L"DD2_IZD", secondOffset, 7.0);
    settings.Value(L"DM_IZD", markOffset, 10.0);
    settings.Value(L"HTM_IZD", markHeight, 4.0);
    settings.Value(L"BDIM_IZD", currentDimStyle, true);
    settings.Value(L"DIMS_IZD", scaleDims, false);
    // Saving writes the outlets each time; loading reads them only while none are given. The flag
    // is set after the first loading too, so with a new item the second opening shows the outlets
    // as last edited rather than as stored.
    if (!settings.IsLoading() || !outletsGiven) {
        outlets.ExchangeSettings(settings);
        outletsGiven = true;
    }
    // Must come after currentDimStyle is exchanged: loading may force that flag to true, and the
    // stored value would undo it.
    ExchangeDimStyle(settings);
}

// The style is kept by name, once one is known; a name that the drawing lacks leaves the current style.
void CDialogIzdelieOptions::ExchangeDimStyle(const SettingsExchange& settings) {
    if (settings.IsLoading()) {
        settings.Value(L"DIM_IZD", dimStyleName);
        // An empty name gives a null id without a search of the table. A null id, also the result
        // for a name not in the table, turns currentDimStyle on whatever the settings said.
        dimStyleId = dimStyleName.empty() ? GcDbObjectId() : gcdbWorkingDatabase()->dimStyleTable().getAt(dimStyleName);
        if (!dimStyleId) currentDimStyle = true;
        return;
    }
    // The selection can be read only while the window exists; when saved without one, the name
    // already held is written. The item data of the list carries the object id as a number.
    if (IsWindow()) {
        const auto& styles = Item<CComboBox>(kDimStyle);
        if (styles.GetCurSel() >= 0) {
            dimStyleName = styles.GetCurText();
            dimStyleId = GcDbObjectId::fromInt64(styles.GetItemData(styles.GetCurSel()));
        }
    }
    if (!dimStyleName.empty()) settings.Value(L"DIM_IZD", dimStyleName);
}

// The list is filled before the loading, so that the loaded name can be selected in it. The
// controls are refreshed after the loading, and OnCurrentStyle runs last because it reads the
// check box just set.
bool CDialogIzdelieOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    if (editsExistingItem) EnableDlgItem({kMarkOffset, kFirstVertOffset, kFirstHorzOffset}, false);
    auto& styles = Item<CComboBox>(kDimStyle);
    CDrawEntity::FillDimStyleCombo(styles);
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    if (!dimStyleName.empty()) {
        // The search starts at the top of the list. A negative result clears the selection, and
        // the dialog then falls back to the current style.
        const int index = styles.FindStringExact(-1, dimStyleName);
        styles.SetCurSel(index);
        if (index < 0) currentDimStyle = true;
    }
    UpdateData(false);
    OnCurrentStyle();
    return true;
}

// The chosen dimension style is absent here: ExchangeDimStyle reads it from the list when saving.
void CDialogIzdelieOptions::DoDataExchange(CDataExchange& dx) {
    ExchangePen(dx, kLineColorCurrent, lineColorCombo_, lineColor);
    ExchangePen(dx, kLineWeightCurrent, lineWeightCombo_, lineWeight);
    ExchangePen(dx, kDimColorCurrent, dimColorCombo_, dimColor);
    ExchangePen(dx, kDimWeightCurrent, dimWeightCombo_, dimWeight);
    DDX_Check(dx, kCurrentDimStyle, currentDimStyle);
    DDX_Check(dx, kScaleDims, scaleDims);
    DDX_Text(dx, kFirstHorzOffset, firstHorzOffset);
    DDX_Text(dx, kFirstVertOffset, firstVertOffset);
    DDX_Text(dx, kSecondOffset, secondOffset);
    DDX_Text(dx, kMarkOffset, markOffset);
    DDX_Text(dx, kMarkHeight, markHeight);
    DDX_Text(dx, kTopOutlet, outlets.top);
    DDX_Text(dx, kBottomOutlet, outlets.bottom);
    DDX_Text(dx, kLeftOutlet, outlets.left);
    DDX_Text(dx, kRightOutlet, outlets.right);
    DDX_Text(dx, kVerticalBarOffset, outlets.verticalBar);
    DDX_Text(dx, kHorizontalBarOffset, outlets.horizontalBar);
}

void CDialogIzdelieOptions::OnOK() {
    if (!UpdateData()) return;
    // Saved before EndDialog, while the list of styles can still be asked for its selection.
    ExchangeSettings(SettingsExchange::Saving(false));
    EndDialog(IDOK);
}

// The list is open only while the current style is not used.
void CDialogIzdelieOptions::OnCurrentStyle() {
    EnableDlgItem(kDimStyle, IsDlgButtonChecked(kCurrentDimStyle) == 0);
}

}  // namespace tabulon
