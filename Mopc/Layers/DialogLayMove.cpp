#include "Mopc/Layers/DialogLayMove.h"

#include "Mopc/Core/DrawingWalk.h"
#include "Mopc/Layers/DialogLImport.h"
#include "Mopc/Layers/DialogLayProp.h"
#include "Mopc/Layers/DialogLayRename.h"
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Controls/ProgressBar.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

using namespace ui;

enum Control {
    kColor = 201,
    kLineWeight = 202,
    kLinetype = 203,
    kRename = 222,
    kSources = 247,
    kTarget = 248,
    kDeleteLayers = 249,
    kProgress = 250,
    kClear = 251,
    kGatherTexts = 252,
    kGatherDimensions = 253,
    kGather = 254,
    kSingleLine = 255,
    kMultiLine = 256,
    kAttributes = 257,
    kImport = 258,
    kLevel = 259,
    kCreate = 260,
    kSet = 261,
    kElement = 262,
    kExtra = 263,
    kMove = 268,
    kErase = 269,
    kLeaveProperties = 270,
    kKeepTheLook = 271,
    kMakeByLayer = 272,
};

const DialogTemplate kTemplate{
    247, L"LTOOL - операции со слоями (для выбора несколько слоев в левом списке используйте клавиши Ctrl и Shift)",
    Column{Row{Column{L"Из слоя", ListBox(kSources).Style(LBS_SORT | LBS_EXTENDEDSEL).Width(230)}.Grow(),
               Column{L"В слой", ListBox(kTarget).Style(LBS_SORT).Width(230)}.Grow(),
               Column{Group{L"Очистка слоев", Radio(kMove, L"Перенести объекты в слой, указанный в правом списке"),
                            Radio(kErase, L"Удалить объекты"),
                            Row{Check(kDeleteLayers, L"Удалять слой после очистки"), Stretch(),
                                Button(kClear, L"Выполнить")}},
                      Group{L"Перенос со всех слоев, кроме выбранных слева", Radio(kGatherTexts, L"Текст"),
                            Row{Check(kSingleLine, L"Однострочный"), Check(kMultiLine, L"Многострочный"),
                                Check(kAttributes, L"Атрибуты")}
                                .Indent(),
                            Row{Radio(kGatherDimensions, L"Размеры"), Stretch(), Button(kGather, L"Выполнить")}},
                      Group{L"Свойства переносимых объектов", Radio(kLeaveProperties, L"Оставить без изменений"),
                            Radio(kKeepTheLook, L"Сохранить свойства так, чтоб визуально выглядело, как было"),
                            Radio(kMakeByLayer, L"Сделать все свойства объектов \"По слою\" (ByLayer)")}}
                   .Fixed()
                   .AlignTop()},
           Group{L"Создание слоев",
                 Grid{Row{L"Уровень", L"Комплект", L"Элемент", L"Дополнительно"},
                      Row{Combo(kLevel).Sorted(), Combo(kSet), Combo(kElement), Combo(kExtra)},
                      Row{L"Цвет", L"Вес линий", L"Тип линий"},
                      Row{DropList(kColor), DropList(kLineWeight), DropList(kLinetype), Button(kCreate, L"Создать")}}},
           Row{Button(kImport, L"Импорт слоев из другого файла"), Button(kRename, L"Групповое перименование слоев"),
               Progress(kProgress).Grow().Hidden(), Button(IDCANCEL, L"Выход")}},
    WS_THICKFRAME};

void FillCombo(CComboBox& combo, const std::vector<std::wstring>& items) {
    combo.ResetContent();
    for (const std::wstring& item : items) combo.AddString(item);
}

int NumberAt(const std::vector<std::wstring>& list, size_t index, int usual) {
    return index < list.size() ? ToInt(list[index]) : usual;
}

// Layers that the drawing has already stay as they are; the linetypes of the others replace those of the same name.
void ImportLayers(const GcDbDatabase& source, const std::vector<std::wstring>& names) {
    const GcDbDatabase& drawing = *gcdbWorkingDatabase();
    GcDbObjectIdArray layers;
    for (const std::wstring& name : names)
        if (!drawing.layerTable().has(name)) layers.push_back(source.layerTable().getAt(name));
    DeepClone(layers, drawing.layerTable().objectId(), DuplicateRecords::kReplace);
}

}  // namespace

CDialogLayMove::CDialogLayMove() : CDialog(kTemplate) {
    OnClick(kClear, &CDialogLayMove::OnClear);
    OnClick(kGather, &CDialogLayMove::OnGather);
    OnClick(kCreate, &CDialogLayMove::OnCreateLayers);
    OnClick(kImport, &CDialogLayMove::OnImport);
    OnClick(kRename, &CDialogLayMove::OnRename);
    OnFocusLost(kSet, &CDialogLayMove::OnSetChosen);
    OnSelChange(kElement, &CDialogLayMove::OnElementChosen);
}

void CDialogLayMove::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kColor, colors_);
    DDX_Control(dx, kLineWeight, lineWeights_);
    DDX_Check(dx, kDeleteLayers, deleteLayers_);
    DDX_Radio(dx, kMove, action_);
    DDX_Radio(dx, kLeaveProperties, properties_);
    DDX_Radio(dx, kGatherTexts, filter_.kind);
    DDX_Check(dx, kSingleLine, filter_.singleLine);
    DDX_Check(dx, kMultiLine, filter_.multiLine);
    DDX_Check(dx, kAttributes, filter_.attributes);
}

bool CDialogLayMove::OnInitDialog() {
    CDialog::OnInitDialog();
    FillLayerLists();
    FillCombo(Item<CComboBox>(kLevel), ReadLayerList(L"Level"));
    FillCombo(Item<CComboBox>(kSet), ReadLayerList(L"Group"));
    FillLinetypes();
    colors_.SelectColor(NewLayerProperties::kUsualColor);
    lineWeights_.SelectLineWeight(NewLayerProperties::kUsualLineWeight);
    return true;
}

void CDialogLayMove::FillLayerLists() {
    for (const int list : {kSources, kTarget}) Item<CListBox>(list).ResetContent();
    for (const std::wstring& name : CDrawEntity::GetLayerNames()) AddToLists(name);
}

void CDialogLayMove::FillLinetypes() {
    Item<CComboBox>(kLinetype).ResetContent();
    CDrawEntity::FillLinetypeCombo(Item<CComboBox>(kLinetype));
}

void CDialogLayMove::AddToLists(const std::wstring& name) {
    for (const int list : {kSources, kTarget}) Item<CListBox>(list).AddString(name);
}

void CDialogLayMove::RemoveFromLists(const std::wstring& name) {
    auto& sources = Item<CListBox>(kSources);
    const int index = sources.FindStringExact(-1, name);
    Item<CListBox>(kTarget).DeleteString(index);
    const int left = sources.DeleteString(index);
    sources.SetSel(-1, false);
    if (left > 0) sources.SetSel(std::min(index, left - 1));
}

std::vector<std::wstring> CDialogLayMove::SourceNames() const {
    return SelectedNames(Item<CListBox>(kSources));
}

LayerSet CDialogLayMove::SourceLayers() const {
    LayerSet layers;
    for (const std::wstring& name : SourceNames()) layers.insert(CDrawEntity::GetLayerId(name));
    return layers;
}

GcDbObjectId CDialogLayMove::TargetLayer() const {
    return CDrawEntity::GetLayerId(Item<CListBox>(kTarget).GetCurText());
}

bool CDialogLayMove::CheckSelection(bool needsSources, bool needsTarget) const {
    const LayerSet sources = SourceLayers();
    if (needsSources && sources.empty()) return Refuse(L"Не задан слой из левого списка.");
    if (!needsTarget) return true;
    if (!TargetLayer()) return Refuse(L"Не задан слой из правого списка.");
    return !sources.contains(TargetLayer()) || Refuse(L"В левом списке слоев указан слой из правого списка.");
}

LayerSet CDialogLayMove::WalkDrawing(const LayerMove& move) {
    constexpr int kRefreshes = 20;
    const GcDbObjectIdArray blocks = OwnBlockIds();
    const int count = static_cast<int>(blocks.size());
    auto& progress = Item<CProgressCtrl>(kProgress);
    progress.SetRange(0, count);
    progress.SetPos(0);
    ShowDlgItem(kProgress, true);

    LayerSet failed;
    for (const GcDbObjectId block : blocks) {
        move.ProcessBlock(block, failed);
        progress.StepIt();
        if (progress.GetPos() % (count / kRefreshes + 1) == 0) RefreshScreen();
    }
    ShowDlgItem(kProgress, false);
    return failed;
}

void CDialogLayMove::DeleteLayer(const std::wstring& name, GcDbObjectId nextCurrent) {
    if (name == L"0" || name == L"Defpoints") {
        MessageBox(L"Удалять слой \"0\" и \"Defpoints\" нельзя.");
        return;
    }
    const GcDbObjectId id = CDrawEntity::GetLayerId(name);
    // Without a layer to take its place the current layer stays current, and cannot be erased.
    if (id == gcdbWorkingDatabase()->clayer() && nextCurrent) CDrawEntity::SetCurrentLayer(SymbolName(nextCurrent));
    if (CDrawEntity::EraseObject(id))
        RemoveFromLists(name);
    else
        MessageBox(L"Не удалось удалить слой \"" + name + L"\"\nВозможно слой является текущим.");
}

void CDialogLayMove::OnClear() {
    if (!UpdateData() || !CheckSelection(true, action_ == kMoveObjects)) return;
    const LayerSet sources = SourceLayers();
    const LayerMove move{.takes = [&](const GcDbEntity& entity) { return sources.contains(entity.layerId()); },
                         .target = TargetLayer(),
                         .erase = action_ == kEraseObjects,
                         .properties = properties_};
    const LayerSet failed = WalkDrawing(move);
    for (const std::wstring& name : SourceNames()) {
        if (failed.contains(CDrawEntity::GetLayerId(name))) continue;
        changed_ = true;
        if (deleteLayers_) DeleteLayer(name, move.target);
    }
}

void CDialogLayMove::OnGather() {
    if (!UpdateData() || !CheckSelection(false, true)) return;
    const LayerSet excluded = SourceLayers();
    const auto takes = [&](const GcDbEntity& entity) {
        return !excluded.contains(entity.layerId()) && filter_.Passes(entity);
    };
    WalkDrawing({.takes = takes, .target = TargetLayer(), .properties = properties_});
}

void CDialogLayMove::OnSetChosen() {
    const std::wstring set = GetDlgItemText(kSet);
    FillCombo(Item<CComboBox>(kElement), ReadLayerList(L"Element", set));
    FillCombo(Item<CComboBox>(kExtra), ReadLayerList(L"Dop", set));
    recipes_ = LayerRecipes(set);
    EnableDlgItem({kColor, kLineWeight, kLinetype}, !recipes_.HasSeveralBases());
}

void CDialogLayMove::OnElementChosen() {
    const auto element = static_cast<size_t>(Item<CComboBox>(kElement).GetCurSel());
    colors_.SelectColor(NumberAt(recipes_.colors, element, NewLayerProperties::kUsualColor));
    lineWeights_.SelectLineWeight(NumberAt(recipes_.lineWeights, element, NewLayerProperties::kUsualLineWeight));
    const GcDbObjectId linetype =
        CDrawEntity::GetLinetypeId(element < recipes_.linetypes.size() ? recipes_.linetypes[element] : L"Continuous");
    FillLinetypes();
    CDrawEntity::SelectComboItemById(Item<CComboBox>(kLinetype), linetype);
}

void CDialogLayMove::OnCreateLayers() {
    constexpr int kRed = 1;
    std::vector<std::wstring> parts;
    for (const int combo : {kLevel, kSet, kElement, kExtra}) parts.push_back(GetDlgItemText(combo));
    if (recipes_.bases.empty()) recipes_.bases.emplace_back();

    for (size_t base = 0; base < recipes_.bases.size(); ++base) {
        const std::wstring name = AssembleLayerName(parts, recipes_.bases[base]);
        bool created = false;
        const GcDbObjectId layer = CDrawEntity::GetOrCreateLayer(name, kRed, &created);
        if (!created) {
            MessageBox(L"Слой с таким именем существует");
            continue;
        }
        AddToLists(name);
        SetNewLayerProperties(layer, base);
    }
}

void CDialogLayMove::SetNewLayerProperties(GcDbObjectId layerId, size_t base) const {
    if (!recipes_.HasSeveralBases()) {
        CDrawEntity::SetLayerProperties(layerId, colors_.GetCurrentItemColorIndex(),
                                        lineWeights_.GetCurrentItemLineWeight(),
                                        CDrawEntity::GetSelectedComboId(Item<CComboBox>(kLinetype)));
        return;
    }
    const auto layer = Open<GcDbLayerTableRecord>(layerId, kForWrite);
    layer->setColorIndex(NumberAt(recipes_.colors, base, layer->colorIndex()));
    layer->setLineWeight(NumberAt(recipes_.lineWeights, base, layer->lineWeight()));
    if (base < recipes_.linetypes.size()) layer->setLinetype(CDrawEntity::GetLinetypeId(recipes_.linetypes[base]));
}

void CDialogLayMove::OnImport() {
    constexpr std::wstring_view kLastFileKey = L"LImportFile";
    const auto path = AskOpenFileName({.filter = L"Чертежи (*.dwg)|*.dwg||",
                                       .path = CDrawEntity::GetSettingString(kGeneralSection, kLastFileKey),
                                       .defaultExtension = L"dwg"});
    if (!path) return;
    const auto source = SystemUtil::OpenSideDatabase(*path);
    if (!source) {
        MessageBox(L"Ошибка чтения файла.");
        return;
    }
    CDrawEntity::SetSettingString(kGeneralSection, kLastFileKey, *path, true);

    CDialogLImport list(this);
    list.database = source.get();
    if (list.DoModal() != IDOK) return;
    ImportLayers(*source, list.chosen);
    FillLayerLists();
}

void CDialogLayMove::OnRename() {
    if (SourceNames().empty())
        MessageBox(L"Нет выбранных слоев в левом списке.");
    else if (CDialogLayRename(SourceNames(), this).DoModal() == IDOK)
        FillLayerLists();
}

}  // namespace mopc
