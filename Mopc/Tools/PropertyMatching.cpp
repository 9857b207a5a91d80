#include "Mopc/Tools/PropertyMatching.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

void TakeTextStyle(const GcDbEntity& entity) {
    if (const auto* text = entity.as<GcDbText>())
        CDrawEntity::SetSysVarString(L"TEXTSTYLE", CDrawEntity::GetTextStyleName(text->textStyle()));
    if (const auto* text = entity.as<GcDbMText>())
        CDrawEntity::SetSysVarString(L"TEXTSTYLE", CDrawEntity::GetTextStyleName(text->textStyle()));
}

void TakeDimStyle(const GcDbEntity& entity) {
    const auto* dimension = entity.as<GcDbDimension>();
    if (!dimension) return;
    CDrawEntity::SetSysVarString(L"DIMSTYLE", SymbolName(dimension->dimensionStyle()));
    dimension->dimVars().makeCurrent(*entity.database());
}

void TakeDimScale(const GcDbEntity& entity) {
    const auto* dimension = entity.as<GcDbDimension>();
    if (!dimension) return;
    CDrawEntity::SetSysVarReal(L"DIMSCALE", dimension->dimVar(kDimscale));
    CDrawEntity::SetSysVarReal(L"DIMLFAC", dimension->dimVar(kDimlfac));
}

void TakeHatch(const GcDbEntity& entity) {
    const auto* hatch = entity.as<GcDbHatch>();
    if (!hatch) return;
    CDrawEntity::SetSysVarString(L"HPNAME", hatch->patternName());
    CDrawEntity::SetSysVarReal(L"HPANG", hatch->patternAngle());
    CDrawEntity::SetSysVarReal(L"HPSCALE", hatch->patternScale());
    CDrawEntity::SetSysVarReal(L"HPSPACE", hatch->patternSpace());
}

void TakeProductScale(const GcDbEntity& entity) {
    if (const double scale = CDrawEntity::GetObjectScale(entity.objectId()); scale != 0)
        CDrawEntity::SetQuorinScale(scale);
}

struct Property {
    const wchar_t* caption;
    void (*makeCurrent)(const GcDbEntity& entity);
};

// In the order of the characters of the setting, and of the check boxes.
constexpr Property kProperties[] = {
    {L"Слой", [](const GcDbEntity& entity) { CDrawEntity::SetCurrentLayer(entity.layer()); }},
    {L"Цвет",
     [](const GcDbEntity& entity) {
         entity.database()->setVariable(L"CECOLOR", {kDxfColor, entity.colorIndex()});
     }},
    {L"Тип линии", [](const GcDbEntity& entity) { CDrawEntity::SetSysVarString(L"CELTYPE", entity.linetype()); }},
    {L"Вес линии", [](const GcDbEntity& entity) { CDrawEntity::SetSysVarInt(L"CELWEIGHT", entity.lineWeight()); }},
    {L"Масштаб линии",
     [](const GcDbEntity& entity) { CDrawEntity::SetSysVarReal(L"CELTSCALE", entity.linetypeScale()); }},
    {L"Стиль текста", TakeTextStyle},
    {L"Размерный стиль", TakeDimStyle},
    {L"Масштаб размера", TakeDimScale},
    {L"Свойства штриховки", TakeHatch},
    {L"Масштаб Quorin++", TakeProductScale},
};
constexpr int kPropertyCount = std::size(kProperties);
constexpr int kFirstCheckBox = 200;
constexpr std::wstring_view kStateKey = L"mopc_state";

ui::Element Layout() {
    using namespace ui;
    std::vector<Element> rows;
    for (int i = 0; i < kPropertyCount; ++i) rows.push_back(Check(kFirstCheckBox + i, kProperties[i].caption));
    rows.push_back(Row{Stretch(), DefaultButton(IDOK, L"OK")});
    return Column(rows);
}

const DialogTemplate kTemplate{200, L"Настройки", Layout()};

class CDialogCustomize : public CDialog {
public:
    CDialogCustomize() : CDialog(kTemplate) { state.resize(kPropertyCount, L'0'); }

    bool Takes(int property) const { return state[property] == L'1'; }

    std::wstring state = CDrawEntity::ReadSettingsFile(kGeneralSection, kStateKey, L"1111000000");

protected:
    void DoDataExchange(CDataExchange& dx) override {
        for (int i = 0; i < kPropertyCount; ++i) {
            bool taken = Takes(i);
            DDX_Check(dx, kFirstCheckBox + i, taken);
            state[i] = taken ? L'1' : L'0';
        }
    }
};

}  // namespace

void mopc_qn() {
    CDialogCustomize settings;
    GcDbObjectId source = CDrawEntity::GetPickfirstEntity();
    while (!source) {
        const auto picked =
            gcedEntSel(L"\nУкажите примитив, свойства которого вы хотите сделать текущими <Настройки>:");
        if (picked.status == RTCAN) return;
        if (picked) {
            source = picked->id;
        } else if (settings.DoModal() == IDOK) {
            CDrawEntity::WriteUserIni(kGeneralSection, kStateKey, settings.state);
        }
    }
    const auto* entity = Peek<GcDbEntity>(source);
    for (int i = 0; entity && i < kPropertyCount; ++i)
        if (settings.Takes(i)) kProperties[i].makeCurrent(*entity);
}

}  // namespace mopc
