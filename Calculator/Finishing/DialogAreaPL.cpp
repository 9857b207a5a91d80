#include "Calculator/Finishing/DialogAreaPL.h"

#include "Calculator/Common/Picking.h"
#include "Calculator/Finishing/DialogMaterial.h"
#include "Calculator/Finishing/FinishDialog.h"
#include "Calculator/Finishing/RoomFinish.h"
#include "Calculator/Rooms/Rooms.h"
#include "Platform/Database/Database.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

using namespace ui;

enum Control {
    kOwnLayer = 201,
    kLayer = 203,
    kRoomType = 223,
    kDropOpening = 265,
    kRoomOpenings = 266,
    kTakeOpening = 276,
    kPickContour = 277,
    kCreateContour = 278,
    kBorrow = 282,
    kEditRoomTypes = 283,
};

struct MaterialControls {
    const wchar_t* caption;
    int edit;
    int button;
    const wchar_t* key;
};

// By Surface.
constexpr MaterialControls kMaterials[] = {
    {L"Материал1", 254, 272, L"ID_MAT_1"},
    {L"Материал2", 263, 273, L"ID_MAT_2"},
    {L"Материал3", 264, 274, L"ID_MAT_3"},
    {L"Окно", 257, 279, L"ID_MAT_OK"},
    {L"Дверной откос (высота 1)", 268, 281, L"ID_MAT_DV1"},
    {L"Дверной откос (высота 2)", 267, 280, L"ID_MAT_DV2"},
};

const std::wstring kLostEntryId = L"-1";

Element SurfaceRow(int surface, const wchar_t* height = nullptr) {
    const MaterialControls& material = kMaterials[surface];
    return Row{height ? Label(height) : Space(),
               height ? Edit(CFinishDialog::kHeightEdits[surface]) : Space(),
               material.caption,
               Edit(material.edit).ReadOnly().Width(220).Grow(),
               Button(material.button, L"..."),
               Edit(CFinishDialog::kResultEdits[surface]).ReadOnly()};
}

const DialogTemplate kTemplate{
    10008, L"Площадь поверхности (отделки)",
    Column{
        Row{Button(kPickContour, L"Выбрать объект контура"), Button(kCreateContour, L"Создать новый контур"),
            Check(kOwnLayer, L"Слой нового контура"), Combo(kLayer).Sorted().Grow()},
        Row{L"Тип помещения", DropList(kRoomType).Grow(), Button(kEditRoomTypes, L"..."),
            Button(kBorrow, L"Заимствовать свойства")},
        Line(),
        Grid{SurfaceRow(kLayer3, L"Высота3 (верх)"), SurfaceRow(kLayer2, L"Высота2"),
             SurfaceRow(kLayer1, L"Высота1 (низ)"), SurfaceRow(kWindowReveals), SurfaceRow(kLowDoorReveals),
             SurfaceRow(kHighDoorReveals)},
        Row{CFinishDialog::OpeningsGroup(),
            Column{Button(kTakeOpening, L"Учесть >>"), Button(kDropOpening, L"<< Убрать")},
            Group{L"Проёмы помещения", ListBox(kRoomOpenings).Width(150)}},
        Grid{Row{L"Умножать снятую длину контура на", Edit(CFinishDialog::kFactor), L"Количество знаков",
                 Edit(CFinishDialog::kDecimals)}},
        Row{Stretch(), DefaultButton(IDOK, L"ОК"), Button(IDCANCEL, L"Отмена")},
    }};

class CDialogAreaPL : public CFinishDialog {
public:
    explicit CDialogAreaPL(GcDbObjectId contour);

protected:
    bool OnInitDialog() override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    void OnOK() override;

private:
    void ShowData();
    void GetData();
    void Recompute();
    GcDbObjectId PickContourObject();
    void CreateContour();
    void ChooseId(std::wstring_view dictionary, std::wstring& id);
    void OnTakeOpening();

    GcDbObjectId contour_;
    RoomFinish finish_;
    SurfaceAreas shown_;  // what each result edit shows, not rounded
    std::vector<NamedEntry> roomTypes_;
    bool showing_ = true;  // the edits are being filled
};

CDialogAreaPL::CDialogAreaPL(GcDbObjectId contour) : CFinishDialog(kTemplate, nullptr), contour_(contour) {
    OnChange({kHeightEdits[0], kHeightEdits[1], kHeightEdits[2], kFactor}, &CDialogAreaPL::Recompute);
    // As in AREAP_QN: the layers' results take the new decimals, the reveal totals keep theirs.
    OnChange(kDecimals, [this] {
        if (showing_) return;
        for (const int surface : {kLayer1, kLayer2, kLayer3}) ShowResult(surface, shown_[surface]);
    });
    for (int surface = 0; surface < kSurfaceCount; ++surface)
        OnClick(kMaterials[surface].button, [this, surface] { ChooseId(kMaterialDict, finish_.materialIds[surface]); });
    OnClick(kEditRoomTypes, [this] { ChooseId(kRoomTypeDict, finish_.roomTypeId); });
    OnClick(kOwnLayer, [this] { EnableDlgItem(kLayer, IsDlgButtonChecked(kOwnLayer)); });
    OnClick(kCreateContour, &CDialogAreaPL::CreateContour);
    OnClick(kPickContour, [this] {
        if (const GcDbObjectId picked = PickContourObject()) contour_ = picked;
        Recompute();
    });
    OnClick(kBorrow, [this] {
        GetData();
        if (finish_.ReadAreaXData(PickContourObject())) ShowData();
        Recompute();
    });
    OnClick(kTakeOpening, &CDialogAreaPL::OnTakeOpening);
    OnDoubleClick(kOpenings, &CDialogAreaPL::OnTakeOpening);
    OnClick(kDropOpening, [this] {
        Item<CListBox>(kRoomOpenings).DeleteString(RequireSelection(kRoomOpenings));
        Recompute();
    });
    OnDoubleClick(kRoomOpenings, [this] {
        EditSelectedOpening(kRoomOpenings);
        Recompute();
    });
}

bool CDialogAreaPL::OnInitDialog() {
    CFinishDialog::OnInitDialog();
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    std::wstring currentLayer;
    CDrawEntity::GetSysVarString(L"CLAYER", currentLayer);
    SetDlgItemText(kLayer, currentLayer);
    EnableDlgItem(kLayer, false);
    for (const int result : kResultEdits) SetDlgItemText(result, L"0");
    GetData();
    // A contour that has not been described yet shows no areas until the user gives it something.
    const bool stored = finish_.ReadAreaXData(contour_);
    ShowData();
    if (stored) Recompute();
    return true;
}

void CDialogAreaPL::ExchangeSettings(const SettingsExchange& settings) {
    CFinishDialog::ExchangeSettings(settings);
    for (int surface = 0; surface < kSurfaceCount; ++surface) {
        std::wstring id = finish_.HasMaterial(surface) ? finish_.materialIds[surface] : kNoEntryId;
        settings.Value(kMaterials[surface].key, id, kNoEntryId);
        if (settings.IsLoading()) finish_.materialIds[surface] = id;
    }
}

void CDialogAreaPL::ShowData() {
    showing_ = true;
    for (int surface = 0; surface < kSurfaceCount; ++surface) {
        std::wstring& id = finish_.materialIds[surface];
        const auto name = id == kNoEntryId ? L"<Материал не задан>" : FindName(kMaterialDict, id);
        if (!name) id = kLostEntryId;
        SetDlgItemText(kMaterials[surface].edit, name.value_or(L"<Материал не найден в базе>"));
    }
    // The factor and the decimals stay as the settings give them, as AREAP_QN's do: the room keeps its own copy for
    // CMAT_QN, and takes the shown ones again when the dialog is closed with OK.
    for (size_t i = 0; i < finish_.heights.size(); ++i) SetDlgItemText(kHeightEdits[i], finish_.heights[i]);

    auto& types = Item<CComboBox>(kRoomType);
    types.ResetContent();
    roomTypes_ = ReadNameDictionary(kRoomTypeDict);
    for (const NamedEntry& type : roomTypes_) {
        const int line = types.AddString(type.name);
        if (type.id == finish_.roomTypeId) types.SetCurSel(line);
    }
    auto& openings = Item<CListBox>(kRoomOpenings);
    openings.ResetContent();
    for (const std::wstring& record : Tokenize(finish_.openings, L";")) openings.AddString(record);
    showing_ = false;
}

void CDialogAreaPL::GetData() {
    for (size_t i = 0; i < finish_.heights.size(); ++i) finish_.heights[i] = GetDlgItemText(kHeightEdits[i]);
    finish_.factor = GetDlgItemText(kFactor);
    finish_.decimals = GetDlgItemText(kDecimals);
    finish_.openings = Join(Records(kRoomOpenings), L";");
    const int type = Item<CComboBox>(kRoomType).GetCurSel();
    finish_.roomTypeId = type < 0 ? L"" : roomTypes_[type].id;
}

void CDialogAreaPL::Recompute() {
    if (showing_) return;
    GetData();
    const SurfaceAreas areas = contour_ ? finish_.ComputeFinish(contour_) : SurfaceAreas();
    // A surface without a material keeps what it showed.
    for (int surface = 0; surface < kSurfaceCount; ++surface) {
        if (!finish_.HasMaterial(surface)) continue;
        shown_[surface] = areas[surface];
        ShowResult(surface, areas[surface]);
    }
}

void CDialogAreaPL::OnOK() {
    GetData();
    if (contour_) finish_.WriteAreaXData(contour_);
    SaveSettings();
    EndDialog(IDOK);
}

GcDbObjectId CDialogAreaPL::PickContourObject() {
    const EditorCommandScope aside(*this);
    return PickContour();
}

void CDialogAreaPL::CreateContour() {
    std::wstring currentLayer;
    CDrawEntity::GetSysVarString(L"CLAYER", currentLayer);
    const std::wstring layer = GetDlgItemText(kLayer);
    if (IsDlgButtonChecked(kOwnLayer) && CDrawEntity::GetOrCreateLayer(layer)) CDrawEntity::SetCurrentLayer(layer);
    const GcDbObjectId last = CDrawEntity::GetLastEntityId();
    {
        const EditorCommandScope aside(*this);
        gcedCommand({L"_.PLINE"});
        CDrawEntity::PauseWhileCommandActive(L"AMAT_QN", L"PLINE");
    }
    if (CDrawEntity::GetLastEntityId() != last) contour_ = CDrawEntity::GetLastEntityId();
    CDrawEntity::SetCurrentLayer(currentLayer);
    Recompute();
}

// The list may have been edited even when nothing was chosen.
void CDialogAreaPL::ChooseId(std::wstring_view dictionary, std::wstring& id) {
    GetData();
    id = ChooseEntry(*this, dictionary, id).value_or(id);
    ShowData();
    Recompute();
}

void CDialogAreaPL::OnTakeOpening() {
    if (RequireSelection(kOpenings) < 0) return;
    Item<CListBox>(kRoomOpenings).AddString(Item<CListBox>(kOpenings).GetCurText());
    Recompute();
}

}  // namespace

void FinishCommand() {
    CDialogAreaPL(CDrawEntity::GetPickfirstEntity()).DoModal();
}

}  // namespace calculator
