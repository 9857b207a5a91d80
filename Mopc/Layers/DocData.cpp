#include "Mopc/Layers/DocData.h"

#include <algorithm>

#include "Mopc/Layers/DialogLayProp.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

struct KindInfo {
    std::wstring key;
    std::wstring word;
    bool allowsPartOfName;
    std::vector<std::wstring_view> commands;
};

const KindInfo kKinds[KindLayer::kKindCount] = {
    {L"DimLay",
     L"Dim",
     true,
     {L"DIMLINEAR", L"DIMALIGNED", L"DIMCONTINUE", L"DIMBASELINE", L"DIMRADIUS", L"DIMDIAMETER", L"DIMANGULAR",
      L"DIMARC"}},
    {L"HatchLay", L"Hatch", true, {L"HATCH", L"BHATCH"}},
    {L"LeaderLay", L"Leader", true, {L"MLEADER", L"LEADER"}},
    {L"TableLay", L"Table", true, {L"TABLE", L"DATAEXTRACTION"}},
    {L"XLineLay", L"XLine", true, {L"XLINE"}},
    {L"XRefLay", L"Xref", false, {}},
    {L"VPortLay", L"VPort", false, {L"-VPORTS", L"VPORTS"}},
};

GcDbObjectId FindLayerByPart(std::wstring_view part) {
    for (const GcDbObjectId id : gcdbWorkingDatabase()->layerTable().ids()) {
        const auto& layer = *Peek<GcDbLayerTableRecord>(id);
        if (layer.isDependent() || layer.isFrozen() || layer.isOff() || layer.isLocked()) continue;
        if (layer.isPlottable() && Contains(layer.name(), part)) return id;
    }
    return {};
}

GcDbObjectId ProvideLayer(std::wstring_view name, const std::wstring& kindWord) {
    bool created = false;
    const GcDbObjectId id = CDrawEntity::GetOrCreateLayer(name, NewLayerProperties::kUsualColor, &created);
    if (!created) return id;
    NewLayerProperties properties;
    properties.Exchange(SettingsExchange(SettingsExchange::kLoad), kindWord);
    CDrawEntity::SetLayerProperties(id, properties.color, properties.lineWeight,
                                    CDrawEntity::GetLinetypeId(properties.linetype));
    return id;
}

}  // namespace

std::wstring KindLayer::Word(int kind) {
    return kKinds[kind].word;
}

CDocData::CDocData() {
    ExchangeObjectLayers(SettingsExchange(SettingsExchange::kLoad));
}

void CDocData::ExchangeObjectLayers(const SettingsExchange& settings) {
    settings.Value(L"bPropByLayer", propertiesByLayer, true);
    for (int kind = 0; kind < KindLayer::kKindCount; ++kind) {
        const KindInfo& info = kKinds[kind];
        settings.Value(L"b" + info.key, layers[kind].enabled, false);
        settings.Value(L"str" + info.key, layers[kind].name);
        if (info.allowsPartOfName) settings.Value(L"b" + info.key + L"Full", layers[kind].fullName, true);
    }
}

void CDocData::OnCommandWillStart(const std::wstring& command) {
    for (int kind = 0; kind < KindLayer::kKindCount; ++kind) {
        if (!layers[kind].enabled || layers[kind].name.empty()) continue;
        if (std::ranges::count(kKinds[kind].commands, std::wstring_view(command)) == 0) continue;
        SwitchToKindLayer(kind);
        command_ = command;
    }
}

void CDocData::SwitchToKindLayer(int kind) {
    const KindLayer& wanted = layers[kind];
    const GcDbObjectId id =
        wanted.fullName ? ProvideLayer(wanted.name, kKinds[kind].word) : FindLayerByPart(wanted.name);
    // A frozen layer cannot be the current one.
    if (!id || Peek<GcDbLayerTableRecord>(id)->isFrozen()) return;
    Override(L"CLAYER", id);
    if (!propertiesByLayer) return;
    Override(L"CECOLOR", std::int64_t{kColorByLayer});
    Override(L"CELWEIGHT", std::int64_t{kLineWeightByLayer});
    Override(L"CELTYPE", gcdbWorkingDatabase()->byLayerLinetype());
}

void CDocData::Override(const wchar_t* variable, TypedValue::Value value) {
    GcDbDatabase& drawing = *gcdbWorkingDatabase();
    TypedValue current = drawing.variable(variable);
    saved_.insert(saved_.begin(), {variable, current});
    current.value = std::move(value);
    drawing.setVariable(variable, current);
}

void CDocData::OnCommandEnded(const std::wstring& command) {
    if (command != command_) return;
    for (const auto& [variable, value] : saved_) gcdbWorkingDatabase()->setVariable(variable, value);
    saved_.clear();
    command_.clear();
}

}  // namespace mopc
