// -LAYER: makes layers and changes their state and properties, one option after another until Enter.
#include <map>

#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace commands {
namespace {

using Layer = GcDbLayerTableRecord;

// A layer's exact name wins over a pattern, since names may hold characters such as "#" and ".".
GcDbObjectIdArray FindLayers(const std::wstring& pattern) {
    if (const GcDbObjectId exact = Drawing().layerTable().getAt(pattern)) return {exact};
    GcDbObjectIdArray layers = Drawing().layerTable().ids();
    // The erased ids are those that do not match, so the list may end up empty; ChangeLayers then
    // reports it.
    std::erase_if(layers, [&](GcDbObjectId id) { return !MatchesPattern(SymbolName(id), pattern); });
    return layers;
}

// This and the other options return false when the user has cancelled.
bool ChangeLayers(const std::function<void(Layer&)>& change) {
    const auto pattern = AskText(L"\nИмена слоев", SymbolName(Drawing().clayer()));
    if (!pattern) return false;
    const GcDbObjectIdArray layers = FindLayers(*pattern);
    if (layers.empty()) gcutPrint(L"\nСлой не найден: " + *pattern);
    for (const GcDbObjectId id : layers) change(*Open<Layer>(id, kForWrite));
    return true;
}

void Freeze(Layer& layer) {
    // Only the current layer is skipped: the pattern "*" freezes the others and prints this
    // message once.
    if (layer.objectId() == Drawing().clayer()) return gcutPrint(L"\nТекущий слой заморозить нельзя.");
    layer.setIsFrozen(true);
}

// An existing layer counts as success, so Make on a known name simply makes it current. Adding is
// tried only when the name is missing, and its failure is taken for a bad name.
bool CreateIfMissing(const std::wstring& name) {
    if (Drawing().layerTable().has(name) || Drawing().layerTable().add(name)) return true;
    gcutPrint(L"\nНедопустимое имя слоя: " + name);
    return false;
}

bool NewLayers() {
    const auto names = AskText(L"\nИмена новых слоев через запятую", L"");
    if (!names) return false;
    // A bad name is reported and the rest are still made. Trimming lets "A, B" give the layers A
    // and B.
    for (const std::wstring& name : Tokenize(*names, L",")) CreateIfMissing(Trim(name));
    return true;
}

bool MakeCurrent(bool create) {
    const auto name = AskText(L"\nИмя нового текущего слоя", SymbolName(Drawing().clayer()));
    if (!name) return false;
    // A refused name has been reported and returns true, because only a cancel may end the
    // command.
    if (create && !CreateIfMissing(*name)) return true;
    if (!gcedSetVar(L"CLAYER", *name)) gcutPrint(L"\nСлой не найден или заморожен: " + *name);
    return true;
}

bool SetColor() {
    // The range is not tested here: the layer refuses a bad number, and the message then appears
    // for each layer matched.
    const auto color = gcedGetInt(L"\nНомер цвета (1-255): ", {.allowEnter = false});
    return color && ChangeLayers([&](Layer& layer) {
               if (layer.setColorIndex(*color) != eOk) gcutPrint(L"\nНедопустимый номер цвета.");
           });
}

bool SetLinetype() {
    const auto name = AskText(L"\nТип линии", SymbolName(Drawing().continuousLinetype()));
    return name && ChangeLayers([&](Layer& layer) {
               // An unknown name yields a null id, which the layer refuses; that refusal brings
               // the message below.
               const GcDbObjectId linetype = Drawing().linetypeTable().getAt(*name);
               if (layer.setLinetype(linetype) != eOk) gcutPrint(L"\nТип линии не найден: " + *name);
           });
}

void EditLayers() {
    // The keys must match the global keywords below letter for letter, capitals included, since
    // at() throws for a missing key. A new option needs an entry here, one in each half of the
    // keyword list, and a word in the prompt.
    static const std::map<std::wstring, bool (*)()> kOptions = {
        {L"Make", [] { return MakeCurrent(true); }},
        {L"Set", [] { return MakeCurrent(false); }},
        {L"New", NewLayers},
        {L"ON", [] { return ChangeLayers([](Layer& layer) { layer.setIsOff(false); }); }},
        {L"OFf", [] { return ChangeLayers([](Layer& layer) { layer.setIsOff(true); }); }},
        {L"Color", SetColor},
        {L"Ltype", SetLinetype},
        {L"Freeze", [] { return ChangeLayers(Freeze); }},
        {L"Thaw", [] { return ChangeLayers([](Layer& layer) { layer.setIsFrozen(false); }); }},
        {L"LOck", [] { return ChangeLayers([](Layer& layer) { layer.setIsLocked(true); }); }},
        {L"Unlock", [] { return ChangeLayers([](Layer& layer) { layer.setIsLocked(false); }); }},
    };
    const PromptOptions options{
        .keywords =
            L"Создать Установить Новый Вкл Откл Цвет Типлин Заморозить Разморозить Блокировать РАЗБлокировать "
            L"_Make Set New ON OFf Color Ltype Freeze Thaw LOck Unlock"};
    const wchar_t* prompt =
        L"\nОпция [Создать/Установить/Новый/Вкл/Откл/Цвет/Типлин/Заморозить/Разморозить/Блокировать/РАЗБлокировать]: ";
    // Enter and Esc give no option and end the command, as does an option whose own question was
    // cancelled.
    while (const auto option = gcedGetKword(prompt, options)) {
        if (!kOptions.at(*option)()) return;
    }
}

}  // namespace

CommandTable LayerCommands() {
    return {{L"-LAYER", EditLayers}};
}

}  // namespace commands
