// What every drawing must have. A new drawing and a loaded one, however old or sparse its file, get it the same way.
#include "Platform/Database/DatabaseState.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Foreign/PlotStyles.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Os/Format.h"

namespace {

constexpr int kLinetypeNameCode = 6;
constexpr int kTextStyleNameCode = 7;
constexpr int kAngleCode = 50;
constexpr int kBooleanCode = 290;
constexpr int kLineWeightCode = 370;
// Gives USERI1 to USERI5 and USERR1 to USERR5.
constexpr int kUserVariableCount = 5;

// The record is built first because tableKind is asked of an instance. When the name is already in
// the table, the new record is dropped and the existing one stays as it was.
template <class Record>
void EnsureRecord(GcDbDatabase& database, std::wstring_view name) {
    auto record = std::make_unique<Record>();
    record->setSymbol({std::wstring(name)});
    GcDbSymbolTable& table = database.table(record->tableKind());
    if (!table.getAt(name)) table.add(std::move(record));
}

// DIMTXSTY holds the id of the text style with the same name, so that style must exist before this
// runs. When add yields no style, nothing is set.
void AddStandardDimStyle(GcDbDatabase& database) {
    const auto style = database.dimStyleTable().add(kStandardStyleName);
    if (!style) return;
    DimVars vars = DimVars::metric();
    vars.set(kDimtxsty, database.textStyleTable().getAt(kStandardStyleName));
    style->edit().variables = vars.values();
}

// The order matters: the text style comes before the dimension style that refers to it, and the
// linetypes before the loop over the layers, which falls back on the continuous one.
void AddStandardRecords(GcDbDatabase& database) {
    EnsureRecord<GcDbViewportTableRecord>(database, GcDbViewportTableRecord::kActiveName);
    for (const auto name : {kByBlockName, kByLayerName, kContinuousName}) {
        EnsureRecord<GcDbLinetypeTableRecord>(database, name);
    }
    EnsureRecord<GcDbLayerTableRecord>(database, kLayerZeroName);
    EnsureRecord<GcDbTextStyleTableRecord>(database, kStandardStyleName);
    EnsureRecord<GcDbRegAppTableRecord>(database, L"ACAD");
    AddStandardDimStyle(database);
    EnsureRecord<GcDbBlockTableRecord>(database, kModelSpaceName);
    EnsureRecord<GcDbBlockTableRecord>(database, kPaperSpaceName);

    // Covers a zero layer that was just made as well. A linetype id that is null, erased or of
    // another class fails the Peek, and the layer gets the continuous linetype.
    for (const GcDbObjectId id : database.layerTable().ids()) {
        auto layer = Open<GcDbLayerTableRecord>(id, kForWrite);
        if (layer && !Peek<GcDbLinetypeTableRecord>(layer->linetypeId())) {
            layer->setLinetype(database.continuousLinetype());
        }
    }
}

void AddStandardDictionaries(GcDbDatabase& database) {
    auto root = Open<GcDbDictionary>(database.namedObjectsDictionaryId(), kForWrite);
    for (const auto key : {kGroupDictionaryKey, kLayoutDictionaryKey}) {
        // An object of another class under the key counts as missing too; setAt then erases it and
        // lists the new dictionary in its place.
        if (!Peek<GcDbDictionary>(root->getAt(key))) root->setAt(key, std::make_unique<GcDbDictionary>());
    }
}

// Goes by the link from the layout to its block, not by the block's layoutId, which
// PairSpacesWithLayouts corrects from the result. Null when no layout names the block.
GcDbObjectId LayoutOfBlock(const GcDbDatabase& database, GcDbObjectId blockId) {
    for (const GcDbObjectId id : LayoutIds(database)) {
        if (Peek<GcDbLayout>(id)->blockTableRecordId() == blockId) return id;
    }
    return {};
}

std::wstring UnusedSheetName(const GcDbDatabase& database) {
    // Takes the lowest free number: with Лист1 and Лист3 present the result is Лист2.
    for (int number = 1;; ++number) {
        std::wstring name = Format(L"Лист%d", number);
        if (!FindLayout(database, name)) return name;
    }
}

void EraseLayoutsWithoutSpace(const GcDbDatabase& database) {
    for (const GcDbObjectId id : LayoutIds(database)) {
        auto layout = Open<GcDbLayout>(id, kForWrite);
        if (!layout) continue;  // a damaged file may list one layout twice
        const auto* block = Peek<GcDbBlockTableRecord>(layout->blockTableRecordId());
        // A layout stays only while its block exists and is itself the space of a layout.
        if (!block || !block->isLayout()) layout->erase();
    }
}

void PairSpacesWithLayouts(GcDbDatabase& database) {
    EraseLayoutsWithoutSpace(database);
    for (const GcDbObjectId blockId : database.blockTable().ids()) {
        auto block = Open<GcDbBlockTableRecord>(blockId, kForWrite);
        if (!block || !block->isLayout()) continue;
        if (const GcDbObjectId layoutId = LayoutOfBlock(database, blockId)) {
            // Where the two links disagree, the layout's wins. A block that is already right is
            // not edited.
            if (block->layoutId() != layoutId) block->edit().layoutId = layoutId;
        } else {
            // The name is sought anew for each block, after the layout before it was added, so two
            // paper spaces without layouts get different names, such as Лист1 and Лист2.
            AddLayoutFor(*block, blockId == database.modelSpaceId() ? kModelLayoutName : UnusedSheetName(database));
        }
    }
}

// Not every program writes the links from the members back to their groups.
void LinkGroupMembers(const GcDbDatabase& database) {
    for (const DictionaryEntry& entry : Peek<GcDbDictionary>(database.groupDictionaryId())->entries()) {
        const auto* group = Peek<GcDbGroup>(entry.id);
        if (!group) continue;
        for (const GcDbObjectId id : group->entityIds()) ObjectAt(id)->addPersistentReactor(entry.id);
    }
}

// A file names the current layer and styles; in memory they are ids, which survive renaming.
void ResolveCurrentRecord(GcDbDatabase& database, std::wstring_view variable, int code, TableKind kind,
                          GcDbObjectId fallback) {
    // The variable's text is looked up as a record name. If CLAYER names a layer that the table
    // lacks, the variable becomes the id that clayer() gave before the call.
    const GcDbObjectId named = database.table(kind).getAt(database.variable(variable).asText());
    database.setVariable(variable, {code, named ? named : fallback});
}

void AddStandardVariables(GcDbDatabase& database) {
    // These come first, because currentOf at the end starts from the style that DIMSTYLE refers
    // to.
    ResolveCurrentRecord(database, L"CLAYER", kDxfLayerName, TableKind::kLayer, database.clayer());
    ResolveCurrentRecord(database, L"CELTYPE", kLinetypeNameCode, TableKind::kLinetype, database.celtype());
    ResolveCurrentRecord(database, L"TEXTSTYLE", kTextStyleNameCode, TableKind::kTextStyle, database.textstyle());
    ResolveCurrentRecord(database, L"DIMSTYLE", kDxfName, TableKind::kDimStyle, database.dimstyle());

    std::vector<HeaderVariable> defaults = {
        {L"INSBASE", {kDxfPoint, GcGePoint3d()}},
        {L"ORTHOMODE", {kDxfInt16, 0}},
        {L"FILLMODE", {kDxfInt16, 1}},
        {L"MIRRTEXT", {kDxfInt16, 0}},
        {L"LTSCALE", {kDxfReal, 1.0}},
        {L"ATTMODE", {kDxfInt16, 1}},
        {L"TEXTSIZE", {kDxfReal, 2.5}},
        {L"CECOLOR", {kDxfColor, kColorByLayer}},
        {L"CELTSCALE", {kDxfReal, 1.0}},
        {L"CELWEIGHT", {kLineWeightCode, kLineWeightByLayer}},
        {L"LWDISPLAY", {kBooleanCode, 0}},
        {L"LUNITS", {kDxfInt16, 2}},
        {L"LUPREC", {kDxfInt16, 4}},
        {L"ANGBASE", {kAngleCode, 0.0}},
        {L"ANGDIR", {kDxfInt16, 0}},
        {L"ELEVATION", {kDxfReal, 0.0}},
        {L"PDMODE", {kDxfInt16, 0}},
        {L"PDSIZE", {kDxfReal, 0.0}},
        {L"PLINEWID", {kDxfReal, 0.0}},
        {L"UCSORG", {kDxfPoint, GcGePoint3d()}},
        {L"UCSXDIR", {kDxfPoint, GcGePoint3d(1, 0, 0)}},
        {L"UCSYDIR", {kDxfPoint, GcGePoint3d(0, 1, 0)}},
        {L"TILEMODE", {kDxfInt16, 1}},
    };
    for (int number = 1; number <= kUserVariableCount; ++number) {
        defaults.push_back({Format(L"USERI%d", number), {kDxfInt16, 0}});
        defaults.push_back({Format(L"USERR%d", number), {kDxfReal, 0.0}});
    }
    for (HeaderVariable& standard : defaults) {
        if (!database.hasVariable(standard.name)) database.setVariable(standard.name, std::move(standard.value));
    }
    // DIMSCALE stands for the whole group of dimension variables. When it is missing, currentOf
    // lays those that are present over the current style and makeCurrent writes the set back, so a
    // lone DIMTXT in the header survives.
    if (!database.hasVariable(L"DIMSCALE")) DimVars::currentOf(database).makeCurrent(database);
}

}  // namespace

void GcDbDatabase::addMissingDefaults() {
    // Objects adopted without a handle get one here, as do the tables and the dictionary of a bare
    // database; a handle read from a file is kept.
    for (const GcDbObjectId id : objectIds()) {
        if (id.handle().isNull()) state_->objects.setHandle(id, allocateHandle());
    }
    // Later steps lean on earlier ones: layouts need the space blocks and the dictionaries,
    // LinkGroupMembers uses the group dictionary without a null check, and the current variables
    // need the records that they refer to.
    AddStandardRecords(*this);
    AddStandardDictionaries(*this);
    AddPlotStyles(*this);
    PairSpacesWithLayouts(*this);
    LinkGroupMembers(*this);
    AddStandardVariables(*this);
}
