/*
 * Runs the dialog for weld and ground level marks and fills a WeldSettings with the result. The
 * marks fall into three families, factory, field and ground level, each with its own sketch,
 * spacing and size; the first two also have counts for interrupted seams. The same family table
 * drives the layout, the data exchange and the pictures. The kind is an enumeration value in the
 * settings but a position counted from 0 for the radio buttons and in storage, and is converted on
 * each exchange.
 */
#include "Options/Welds/DialogSvarka.h"

#include "Options/Welds/PictureRadios.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

using namespace ui;

enum Control { kScale = 253, kAsBlock = 282, kWithoutEnds = 283, kSeamLine = 284, kLayer = 285, kByArc = 286 };

// In the order of WeldKind.
constexpr PictureRadio kKinds[] = {
    {228, 267, L"Заводской угловой шов"},  {229, 231, L"Заводской угловой шов прерывистый"},
    {232, 237, L"Заводской стыковой шов"}, {233, 234, L"Заводской стыковой шов прерывистый"},
    {230, 232, L"Монтажный угловой шов"},  {231, 233, L"Монтажный угловой шов прерывистый"},
    {234, 235, L"Монтажный стыковой шов"}, {235, 236, L"Монтажный стыковой шов прерывистый"},
    {236, 244, L"Уровень земли"},          {237, 245, L"Уровень земли (3 штриха)"},
};

// The sketch number names both the control and its picture resource. Zero in marks and gaps means
// that the family has no interrupted form, and so no such edits.
struct FamilyControls {
    int sketch;
    int spacing;
    int size;
    int marks = 0;
    int gaps = 0;
};
constexpr FamilyControls kFactory{218, 201, 202, 287, 288};
constexpr FamilyControls kField{238, 203, 204, 289, 290};
constexpr FamilyControls kGroundLevel{220, 205, 206};

// Builds one row from a slice of kKinds. The calls in the template must together cover the whole
// array, now 4, 4 and 2 of ten, without gaps or overlaps, since the position of a button gives the
// kind.
Element KindRow(int first, int count) {
    std::vector<Element> buttons;
    for (int i = first; i < first + count; ++i) buttons.push_back(kKinds[i].Element());
    return Row(buttons);
}

// The captions are passed in because each family has its own letters for the spacing and the size,
// matching its sketch.
Element SizeColumn(const FamilyControls& family, const wchar_t* spacing, const wchar_t* size) {
    return Column{Picture(family.sketch, 128, 64), Row{spacing, Edit(family.spacing)}, Row{size, Edit(family.size)}};
}

Element CountGroup(const wchar_t* caption, const FamilyControls& family, const wchar_t* marks) {
    return Group{caption, Row{marks, Edit(family.marks).Chars(3)},
                 Row{L"Количество пропусков", Edit(family.gaps).Chars(3)}};
}

const DialogTemplate kTemplate{
    229, L"Сварка и уровень земли",
    Column{
        KindRow(0, 4),
        KindRow(4, 4),
        KindRow(8, 2),
        Grid{Row{Check(kSeamLine, L"Чертить линию шва"), Check(kByArc, L"По дуге")},
             Row{Check(kWithoutEnds, L"Без первого и последнего штрихов"), Check(kAsBlock, L"Блоком")}},
        CollapseBar(),
        Row{SizeColumn(kFactory, L"a", L"b"), SizeColumn(kField, L"c", L"d"), SizeColumn(kGroundLevel, L"x", L"z")},
        Row{CountGroup(L"Заводские прерывистые швы", kFactory, L"Количество штрихов"),
            CountGroup(L"Монтажные прерывистые швы", kField, L"Количество крестиков")},
        Row{L"Масштабный коэффициент", Edit(kScale)},
        Row{L"Слой", Combo(kLayer).Sorted()},
        Row{SaveDefaultButton(), Stretch()},
    }};

// Works in both directions, as the DDX calls do. The ground level family stops after its two
// sizes: its count controls do not exist, and exchanging number 0 would address no edit of this
// dialog.
void ExchangeFamily(CDataExchange& dx, const FamilyControls& controls, WeldSettings::Family& family) {
    DDX_Text(dx, controls.spacing, family.spacing);
    DDX_Text(dx, controls.size, family.size);
    if (controls.marks == 0) return;
    DDX_Text(dx, controls.marks, family.marks);
    DDX_Text(dx, controls.gaps, family.gaps);
}

}  // namespace

CDialogSvarka::CDialogSvarka() : CDialogQuorin(kTemplate) {}

void CDialogSvarka::DoDataExchange(CDataExchange& dx) {
    // The radio group counts from 0 and kFactoryFillet is its first button, so the kind is shifted
    // down before the exchange and back up after it.
    int index = weld.kind - kFactoryFillet;
    DDX_Radio(dx, kKinds[0].control, index);
    // A group with no button chosen is reported as a negative position; it falls back to the first
    // kind instead of yielding a value below the enumeration.
    weld.kind = kFactoryFillet + std::max(index, 0);
    ExchangeFamily(dx, kFactory, weld.factory);
    ExchangeFamily(dx, kField, weld.field);
    ExchangeFamily(dx, kGroundLevel, weld.ground);
    DDX_Scale(dx, kScale, scale_);
    DDX_Check(dx, kAsBlock, asBlock);
    DDX_Check(dx, kWithoutEnds, weld.withoutEnds);
    DDX_Check(dx, kSeamLine, weld.seamLine);
    DDX_Check(dx, kByArc, weld.byArc);
    DDX_CBString(dx, kLayer, m_strLayer);
}

void CDialogSvarka::ExchangeSettings(const SettingsExchange& settings) {
    int index = weld.kind - kFactoryFillet;
    settings.Value(L"SvarkaId", index, 0);
    // The stored number may be out of range, and the kind must match an existing button. A stored
    // -3 becomes 0, and a number past the last kind becomes kGroundGroups. When saving, the index
    // is already in range and the kind does not change.
    weld.kind = kFactoryFillet + std::clamp(index, 0, kGroundGroups - kFactoryFillet);
    settings.Value(L"DeltaZU", weld.factory.spacing, 1);
    settings.Value(L"DeltaMU", weld.field.spacing, 1);
    settings.Value(L"DeltaZEM", weld.ground.spacing, 1);
    // The size defaults to 1 for both weld families but to 3 for ground level.
    settings.Value(L"CrossZU", weld.factory.size, 1);
    settings.Value(L"CrossMU", weld.field.size, 1);
    settings.Value(L"CrossZEM", weld.ground.size, 3);
    settings.Value(L"bBlockSvarka", asBlock, false);
    settings.Value(L"bArcSvarka", weld.byArc, false);
    settings.Value(L"bLFSvarka", weld.withoutEnds, false);
    settings.Value(L"bSvarkaLine", weld.seamLine, false);
    // By default an interrupted seam has three marks and two gaps, for factory and field alike.
    settings.Value(L"NHiddenS", weld.factory.marks, 3);
    settings.Value(L"NHiddenM", weld.field.marks, 3);
    settings.Value(L"NHiddenPS", weld.factory.gaps, 2);
    settings.Value(L"NHiddenPM", weld.field.gaps, 2);
    settings.Value(kWeldLayerKey, m_strLayer);
    settings.Scale(scale_);
}

bool CDialogSvarka::OnInitDialog() {
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    // Each button object in kindButtons_ is paired with the entry of kKinds at the same index. The
    // member array is sized from the enumeration, not from kKinds, so a new kind has to be added
    // to both.
    for (size_t i = 0; i < std::size(kKinds); ++i) kKinds[i].Attach(kindButtons_[i], *this);
    for (const FamilyControls& family : {kFactory, kField, kGroundLevel})
        Item<CStatic>(family.sketch).SetBitmap(LoadPicture(family.sketch));
    // The base class comes last, when the layer list is filled and the buttons and pictures are in
    // place.
    return CDialogQuorin::OnInitDialog();
}

}  // namespace options
