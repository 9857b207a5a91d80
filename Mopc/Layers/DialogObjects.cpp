#include "Mopc/Layers/DialogObjects.h"

#include "Mopc/Layers/DialogLayProp.h"
#include "Mopc/Layers/KindLayerReactor.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

using namespace ui;

constexpr int kPropertiesByLayer = 274;
constexpr int kAbsent = 0;

struct KindRow {
    const wchar_t* caption;
    int enabled;
    int layer;
    int fullName;
    int configure;
};

constexpr KindRow kRows[KindLayer::kKindCount] = {
    {L"Слой для размеров", 271, 272, 273, 222}, {L"Слой для штриховок", 275, 276, 277, 223},
    {L"Слой для выносок", 278, 279, 280, 224},  {L"Слой для таблиц", 288, 289, 290, 227},
    {L"Слой для X-Line", 285, 286, 287, 226},   {L"Слой для X-Ref", 281, 282, kAbsent, 225},
    {L"Слой для ВЭ", 291, 292, kAbsent, 228},
};

Element KindGrid() {
    std::vector<Element> rows;
    for (const KindRow& row : kRows)
        rows.push_back(Row{Check(row.enabled, row.caption), Combo(row.layer).Sorted().Chars(26),
                           row.fullName == kAbsent ? Space() : Check(row.fullName, L"Полное совпадение имени"),
                           Button(row.configure, L"Настроить")});
    return Grid(rows);
}

const DialogTemplate kTemplate{
    249, L"Слои для объектов",
    Column{KindGrid(), Check(kPropertiesByLayer, L"Свойства объектов делать по слою (BYLAYER)"), SaveDefaultAndOk()}};

}  // namespace

CDialogObjects::CDialogObjects(CDocData& data) : CDialogQuorin(kTemplate), data_(data) {
    for (int kind = 0; kind < KindLayer::kKindCount; ++kind)
        OnClick(kRows[kind].configure, [this, kind] { OnConfigureKind(kind); });
}

void CDialogObjects::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kPropertiesByLayer, data_.propertiesByLayer);
    for (int kind = 0; kind < KindLayer::kKindCount; ++kind) {
        const KindRow& row = kRows[kind];
        DDX_Check(dx, row.enabled, data_.layers[kind].enabled);
        DDX_Text(dx, row.layer, data_.layers[kind].name);
        if (row.fullName != kAbsent) DDX_Check(dx, row.fullName, data_.layers[kind].fullName);
    }
}

bool CDialogObjects::OnInitDialog() {
    for (const KindRow& row : kRows) CDrawEntity::FillLayerCombo(Item<CComboBox>(row.layer));
    return CDialogQuorin::OnInitDialog();
}

void CDialogObjects::OnConfigureKind(int kind) {
    CDialogLayProp(KindLayer::Word(kind), this).DoModal();
}

void sel_qn() {
    if (CDrawEntity::CheckDocumentOpen()) CDialogObjects(KindLayerReactor::DocData()).DoModal();
}

}  // namespace mopc
