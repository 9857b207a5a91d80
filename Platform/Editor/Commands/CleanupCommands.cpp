// Upkeep of a drawing: purging, auditing, the scale list and the associativity of dimensions.
#include <algorithm>
#include <set>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockNesting.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/UsedObjects.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace commands {
namespace {

struct PurgeKind {
    const wchar_t* keyword;
    TableKind table;
    const wchar_t* noun;
};

// The keywords must be spelled as they are after the underscore in AskPurgeRequest, since
// PurgeOnce compares them exactly. "All" has no entry, as it stands for the whole table.
constexpr PurgeKind kPurgeKinds[] = {
    {L"Blocks", TableKind::kBlock, L"блок"},
    {L"Dimstyles", TableKind::kDimStyle, L"размерный стиль"},
    {L"LAyers", TableKind::kLayer, L"слой"},
    {L"LTypes", TableKind::kLinetype, L"тип линии"},
    {L"STyles", TableKind::kTextStyle, L"текстовый стиль"},
};

struct PurgeRequest {
    std::wstring keyword;
    std::wstring pattern;
    bool confirmEach;
};

// Each question is asked only when the one before it was answered, so one cancelled prompt is
// enough to give nothing.
std::optional<PurgeRequest> AskPurgeRequest() {
    const auto keyword = gcedGetKword(L"\nЧто очистить [Блоки/Размстили/СЛои/ТИпылин/ТЕкстстили/Все]: ",
                                      {.keywords = L"Блоки Размстили СЛои ТИпылин ТЕкстстили Все "
                                                   L"_Blocks Dimstyles LAyers LTypes STyles All"});
    const auto pattern = keyword ? AskText(L"\nИмена удаляемых элементов", L"*") : std::nullopt;
    const auto confirm = pattern ? AskYesNo(L"\nПодтверждать каждое удаление?", true) : std::nullopt;
    return confirm ? std::optional(PurgeRequest{*keyword, *pattern, *confirm}) : std::nullopt;
}

// The number of records erased; nothing when the user has cancelled.
std::optional<int> PurgeOnce(const PurgeRequest& request, std::set<GcDbObjectId>& considered) {
    // Worked out once for the round. What an erasure in this round sets free still counts as used
    // here and comes up in the next round.
    const auto used = UsedObjects(Drawing());
    int erased = 0;
    for (const PurgeKind& kind : kPurgeKinds) {
        if (request.keyword != L"All" && request.keyword != kind.keyword) continue;
        for (const GcDbObjectId id : Drawing().table(kind.table).ids()) {
            const std::wstring name = SymbolName(id);
            // The insertion must come last: a record is marked only once it is unused and matches
            // the pattern. One that is still in use stays unmarked and can be taken in a later
            // round, while one that was refused or could not be erased is not offered again.
            if (used.contains(id) || !MatchesPattern(name, request.pattern) || !considered.insert(id).second) continue;
            // Three outcomes: yes, no, or no value when the prompt was cancelled, which ends the
            // purge. Without confirmation the answer is always yes.
            const auto agreed =
                request.confirmEach ? AskYesNo(Format(L"\nУдалить %s \"%s\"?", kind.noun, name), false) : true;
            if (!agreed) return std::nullopt;
            if (!*agreed || Open(id, kForWrite)->erase() != eOk) continue;
            gcutPrint(Format(L"\nУдален %s \"%s\".", kind.noun, name));
            ++erased;
        }
    }
    return erased;
}

// Goes round again, since erasing a block may free what only that block used.
void Purge() {
    const auto request = AskPurgeRequest();
    if (!request) return;
    // Shared by the rounds. If block A holds the only reference to block B, the first round erases
    // A, the second B, and the third finds nothing and ends the loop. As a record enters the set
    // only once, the rounds come to an end.
    std::set<GcDbObjectId> considered;
    int total = 0;
    while (const int erased = PurgeOnce(*request, considered).value_or(0)) total += erased;
    gcutPrint(Format(L"\nУдалено неиспользуемых элементов: %d.", total));
}

// A kind of error with its test and its cure. The test sees the entity read-only; the cure gets it
// opened for writing.
struct Fault {
    const wchar_t* description;
    bool (*isFound)(const GcDbEntity&, BlockNesting&);
    void (*mend)(GcDbEntity&);
};

bool ShowsMissingBlock(const GcDbEntity& entity, BlockNesting&) {
    const auto* reference = entity.as<GcDbBlockReference>();
    return reference && !Peek<GcDbBlockTableRecord>(reference->blockTableRecord());
}

// Concerns only references that lie inside a block definition; those in a layout are passed over.
// The nesting tells whether the block shown leads back to the one that holds the reference.
bool ShowsOwnBlock(const GcDbEntity& entity, BlockNesting& nesting) {
    const auto* reference = entity.as<GcDbBlockReference>();
    const auto* holder = reference ? Peek<GcDbBlockTableRecord>(entity.blockId()) : nullptr;
    return holder && !holder->isLayout() && nesting.showsItsOwnBlock(*reference, entity.blockId());
}

// The faults that are mended in place come first, those that cost the entity last.
constexpr Fault kFaults[] = {
    {L"слой не существует", [](const GcDbEntity& e, BlockNesting&) { return !Peek<GcDbLayerTableRecord>(e.layerId()); },
     [](GcDbEntity& e) { e.setLayer(e.database()->layerZero()); }},
    {L"тип линии не существует", [](const GcDbEntity& e, BlockNesting&) { return e.linetypeId().isErased(); },
     [](GcDbEntity& e) { e.setLinetype(e.database()->byLayerLinetype()); }},
    {L"блок не существует", ShowsMissingBlock, [](GcDbEntity& e) { e.erase(); }},
    {L"блок содержит сам себя", ShowsOwnBlock, [](GcDbEntity& e) { e.erase(); }},
};

void Audit() {
    const auto mending = AskYesNo(L"\nИсправлять найденные ошибки?", false);
    if (!mending) return;
    // Built once for the whole run, so it has to be told of each reference erased below; otherwise
    // later entities would be judged by nesting that is no longer there.
    BlockNesting nesting(Drawing());
    int found = 0;
    for (const GcDbObjectId id : Drawing().objectIds()) {
        // The drawing's ids also cover objects that are not entities. These give null here, and
        // the fault checks are skipped for them.
        const auto* entity = Peek<GcDbEntity>(id);
        bool isAlive = entity && id.isAlive();
        for (const Fault& fault : kFaults) {
            // A mend that erased the entity ends its check.
            if (!isAlive || !fault.isFound(*entity, nesting)) continue;
            // Counts faults, not entities: one entity with a missing layer and a missing linetype
            // counts twice.
            ++found;
            gcutPrint(Format(L"\n%s (%s): %s.", entity->dxfName(), id.handle().text(), fault.description));
            if (!*mending) continue;
            // Opened even on a locked layer, so that the lock does not keep a fault in the
            // drawing.
            fault.mend(*Open<GcDbEntity>(id, kForWrite, kEvenIfLocked));
            isAlive = id.isAlive();
            if (!isAlive) nesting.referenceErased(id);
        }
    }
    // One count serves for both numbers, because with mending on a mend is run for each fault
    // found.
    gcutPrint(Format(L"\nНайдено ошибок: %d, исправлено: %d.", found, *mending ? found : 0));
}

// Named like "1:100".
bool IsPlainScale(const GcDbForeignObject& scale) {
    constexpr int kScaleName = 300;
    const TypedValue* name = FindValue(scale.data().values, kScaleName);
    // Without digits and points only the colon may be left: "1:2.5" leaves ":", but "1:100_XREF"
    // leaves ":_XREF" and is not plain. A scale without a name is not plain either.
    return name && RemoveChars(name->asText(), L"0123456789.") == L":";
}

void ResetScaleList() {
    const auto* root = Peek<GcDbDictionary>(Drawing().namedObjectsDictionaryId());
    const auto* scales = Peek<GcDbDictionary>(root->getAt(L"ACAD_SCALELIST"));
    const auto used = UsedObjects(Drawing());
    int erased = 0;
    // A drawing without a scale list gives an empty one here, and the report then says zero.
    for (const DictionaryEntry& entry : scales ? scales->entries() : std::vector<DictionaryEntry>()) {
        const auto scale = Open<GcDbForeignObject>(entry.id, kForWrite);
        // The erasure stands last in the condition, so it is tried only on an unused scale that is
        // not plain, and only a successful one is counted.
        if (scale && !used.contains(entry.id) && !IsPlainScale(*scale) && scale->erase() == eOk) ++erased;
    }
    gcutPrint(Format(L"\nУдалено лишних масштабов: %d.", erased));
}

void EditScaleList() {
    // Only "Reset" keeps the loop going; any other outcome, Enter and Esc among them, ends it.
    while (gcedGetKword(L"\nСписок масштабов [Сбросить/Выход] <Выход>: ", {.keywords = L"Сбросить Выход _Reset Exit"})
               .value == L"Reset") {
        const auto confirmed = AskYesNo(L"\nУдалить неиспользуемые нестандартные масштабы?", false);
        // Esc at the confirmation leaves the command, while "no" goes back to the first question.
        if (!confirmed) return;
        if (*confirmed) ResetScaleList();
    }
}

// Our own dimensions are never associative; those of other programs keep the link in their extension dictionary.
bool Disassociate(GcDbObjectId dimensionId) {
    const auto dimension = Open(dimensionId, kForWrite);
    // A dimension that could not be opened, or that has no link, leads to a null id and so to no
    // link, and it is not counted.
    const auto link = Open(dimension ? ExtensionEntry(*dimension, L"ACAD_DIMASSOC") : GcDbObjectId(), kForWrite);
    if (!link) return false;
    // Taken off before the link is erased, so that the dimension does not go on naming an erased
    // object as its reactor.
    dimension->removePersistentReactor(link.id());
    return link->erase() == eOk;
}

void DisassociateDimensions() {
    // The count does the work: Disassociate runs once for each selected entity and returns true
    // where a link was erased. The pattern takes in DIMENSION itself as well as names that end in
    // it, such as ARC_DIMENSION.
    const auto count = std::ranges::count_if(SelectForEditing({{kDxfStart, L"*DIMENSION"}}), Disassociate);
    gcutPrint(Format(L"\nСнята ассоциативность размеров: %d.", count));
}

}  // namespace

CommandTable CleanupCommands() {
    return {
        {L"-PURGE", Purge},
        {L"AUDIT", Audit},
        {L"-SCALELISTEDIT", EditScaleList},
        {L"DIMDISASSOCIATE", DisassociateDimensions, kCmdUsePickSet},
    };
}

}  // namespace commands
