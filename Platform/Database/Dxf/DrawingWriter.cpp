#include "Platform/Database/Dxf/DrawingWriter.h"

#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/Header.h"
#include "Platform/Database/Dxf/SymbolLoader.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

constexpr int kInstanceCountCode = 91;
// Room that stays unused costs nothing, while a text that outgrows its room is copied whole.
constexpr size_t kAmpleRecordSize = 400;

// The kinds that we make ourselves and that the format does not count as built in.
std::optional<ValueList> OwnClassRecord(std::wstring_view type) {
    static const std::map<std::wstring_view, std::wstring_view> kClassNames{
        {L"ACDBDICTIONARYWDFLT", L"AcDbDictionaryWithDefault"},
        {L"ACDBPLACEHOLDER", L"AcDbPlaceHolder"},
        {L"FIELD", L"AcDbField"},
        {L"LAYOUT", L"AcDbLayout"},
        {L"SORTENTSTABLE", L"AcDbSortentsTable"}};
    const auto found = kClassNames.find(type);
    if (found == kClassNames.end()) return std::nullopt;
    return ValueList{{1, type}, {2, found->second}, {3, L"ObjectDBX Classes"}, {90, 0}, {280, 0}, {281, 0}};
}

void BeginSection(TagWriter& out, std::string_view name) {
    out.word(kTypeCode, "SECTION");
    out.word(kNameCode, name);
}

void EndSection(TagWriter& out) {
    out.word(kTypeCode, "ENDSEC");
}

// The size of a sheet's paper in the units of the sheet, as its plot settings give it: an A3 sheet across for those
// made here.
GcGeVector2d PaperSize(const GcDbBlockTableRecord& sheet) {
    constexpr GcGeVector2d kA3(420, 297);
    constexpr double kMillimetresPerInch = 25.4;
    const auto* layout = Peek<GcDbLayout>(sheet.layoutId());
    const auto& kept = layout ? layout->keptCodes() : nullptr;
    if (!kept) return kA3;
    GcGeVector2d size = kA3;  // millimetres, whatever the units
    bool inInches = false;
    for (const KeptCodes::Code& code : kept->codes) {
        if (code.subclass != "AcDbPlotSettings") continue;
        const TypedValue& value = code.value;
        if (value.code == 44 && value.isReal()) size.x = value.asReal();
        if (value.code == 45 && value.isReal()) size.y = value.asReal();
        if (value.code == 72 && value.isInteger()) inInches = value.asInt64() == 0;
    }
    if (inInches) size = size / kMillimetresPerInch;
    return size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y) ? size : kA3;
}

// The viewport that stands for a sheet is the window on it: its frame is what the window shows of the paper.
void ShowOnSheet(GcDbViewport& viewport, const ViewportRecordData& view) {
    ViewportData& data = viewport.edit();
    const double aspect = view.aspectRatio > 0 ? view.aspectRatio : data.height > 0 ? data.width / data.height : 0;
    if (!(aspect > 0) || !(view.height > 0)) return;
    data.centerPoint = GcGePoint3d(view.center.x, view.center.y, 0);
    data.viewCenter = view.center;
    data.height = data.viewHeight = view.height;
    data.width = view.height * aspect;
}

// Whether a SEQEND follows the parts of the entity: a reference has one only when it has attributes.
bool EndsWithSequence(const GcDbEntity& entity, const GcDbObjectIdArray& partIds) {
    return !partIds.empty() || !entity.isKindOf<GcDbBlockReference>();
}

bool HasSheetViewport(const GcDbBlockTableRecord& sheet, const RecordWriter& records) {
    return std::ranges::any_of(sheet.entityIds(), [&](GcDbObjectId id) {
        const auto* viewport = Peek<GcDbViewport>(id);
        return viewport && viewport->isSheet() && records.isSaved(id);
    });
}

}  // namespace

DrawingWriter::DrawingWriter(const GcDbDatabase& database, const ShownViews* shown)
    : database_(database), shown_(shown), records_(out_, &database) {}

std::string DrawingWriter::write() {
    writeSections();
    return out_.release();
}

bool DrawingWriter::write(TagWriter::Sink sink) {
    out_.streamTo(std::move(sink));
    writeSections();
    return out_.finish();
}

void DrawingWriter::writeSections() {
    const auto& kept = database_.keptSections();
    if (kept) classes_ = kept->classes;
    if (kept) out_.keepSpellings(&kept->spellings);
    survey();

    BeginSection(out_, "HEADER");
    WriteHeader(out_, database_, kept ? kept->version : kR2013, database_.handseed(),
                boxes_.ofSpace(database_.modelSpaceId()), shownModel());
    EndSection(out_);

    writeClasses();

    BeginSection(out_, "TABLES");
    for (int kind = 0; kind < kTableKindCount; ++kind) writeTable(static_cast<TableKind>(kind));
    EndSection(out_);

    BeginSection(out_, "BLOCKS");
    for (const GcDbObjectId id : database_.blockTable().ids()) writeBlock(*Peek<GcDbBlockTableRecord>(id));
    EndSection(out_);

    BeginSection(out_, "ENTITIES");
    for (const GcDbObjectId id : {database_.modelSpaceId(), database_.paperSpaceId()}) {
        if (const auto* space = Peek<GcDbBlockTableRecord>(id)) writeEntities(*space);
    }
    EndSection(out_);

    writeObjects();
    if (kept) records_.write(kept->sections);
    out_.word(kTypeCode, "EOF");
    longValues_ = out_.longValues();
}

// Finds what the first sections have to announce.
void DrawingWriter::survey() {
    std::wstring_view lastApplication;
    const GcDbObjectIdArray ids = database_.objectIds();
    if (!out_.streams()) out_.reserve(ids.size() * kAmpleRecordSize);
    for (const GcDbObjectId id : ids) {
        if (!records_.isSaved(id)) continue;
        const GcDbObject& object = *ObjectAt(id);
        for (const TypedValue& value : object.xData()) {
            if (value.code != kApplicationCode || value.asText() == lastApplication) continue;
            lastApplication = value.asText();
            if (!database_.regAppTable().has(lastApplication))
                unregistered_.emplace(ToUpper(lastApplication), lastApplication);
        }
        if (object.isKindOf<GcDbEntity>()) {
            if (ClassFor(object).isForeignEntity) noteClass(object);
        } else if (!object.isKindOf<GcDbSymbolTableRecord>() && !object.isKindOf<GcDbSymbolTable>()) {
            objects_.push_back(&object);
            noteClass(object);
        }
    }
    surveyBlocks();
}

// The header names the first handle that the file does not use, and comes first: the handles of the records that
// the file has and the database has not (block boundaries, sequence ends, applications, the viewports of sheets) are
// taken now, in the order the sections then write them, so that a drawing saved for the first time gets the handles
// that it would get written in one go. The same walk measures the blocks for the header's extents.
void DrawingWriter::surveyBlocks() {
    for (const auto& application : unregistered_)
        (void)database_.markerHandle(database_.regAppTable().objectId(), GcDbDatabase::Marker::kApplication,
                                     application.first);
    for (const GcDbObjectId id : database_.blockTable().ids()) {
        (void)database_.markerHandle(id, GcDbDatabase::Marker::kBlockBegin);
        if (id != database_.modelSpaceId() && id != database_.paperSpaceId())
            surveyEntities(*Peek<GcDbBlockTableRecord>(id));
        (void)database_.markerHandle(id, GcDbDatabase::Marker::kBlockEnd);
    }
    for (const GcDbObjectId id : {database_.modelSpaceId(), database_.paperSpaceId()}) {
        if (const auto* space = Peek<GcDbBlockTableRecord>(id)) surveyEntities(*space);
    }
}

// What writeEntities writes of the block, but for the records themselves.
void DrawingWriter::surveyEntities(const GcDbBlockTableRecord& block) {
    const GcDbObjectId blockId = block.objectId();
    const bool isSheet = block.isLayout() && blockId != database_.modelSpaceId();
    if (isSheet && !HasSheetViewport(block, records_))
        (void)database_.markerHandle(blockId, GcDbDatabase::Marker::kSheetViewport);
    // Sheets show nothing in model space, unless a reference there shows one; that is measured when it is met.
    BlockBoxes::Block* box = isSheet ? nullptr : &boxes_.begin(blockId);
    bool sheetViewPending = isSheet && shownSheet(blockId);
    for (const GcDbObjectId id : block.entityIds()) {
        const auto* entity = static_cast<const GcDbEntity*>(ObjectAt(id));
        if (!entity) continue;
        if (box) BlockBoxes::add(*box, *entity);
        if (!records_.isSaved(id)) continue;
        if (const auto* viewport = sheetViewPending ? entity->as<GcDbViewport>() : nullptr;
            viewport && viewport->isSheet()) {
            sheetViewPending = false;
            continue;
        }
        if (entity->subEntities() && EndsWithSequence(*entity, entity->subEntities()->ids()))
            (void)database_.markerHandle(id, GcDbDatabase::Marker::kSequenceEnd);
    }
}

void DrawingWriter::noteClass(const GcDbObject& object) {
    const auto* foreignEntity = object.as<GcDbForeignEntity>();
    const auto* foreignObject = object.as<GcDbForeignObject>();
    const ForeignData* data = foreignEntity ? &foreignEntity->data() : foreignObject ? &foreignObject->data() : nullptr;
    auto record = data && data->classRecord ? *data->classRecord : OwnClassRecord(object.dxfName());
    if (!record) return;
    const auto isSame = [&](const ValueList& other) {
        return *FindValue(other, kDxfText) == *FindValue(*record, kDxfText);
    };
    if (std::ranges::none_of(classes_, isSame)) classes_.push_back(std::move(*record));
}

void DrawingWriter::writeClasses() {
    BeginSection(out_, "CLASSES");
    for (const ValueList& record : classes_) {
        out_.word(kTypeCode, "CLASS");
        for (const TypedValue& value : record) {
            records_.write(value);
            // Required since R2004, although no reader depends on the number.
            if (value.code == kDxfInt32 && !FindValue(record, kInstanceCountCode)) out_.integer(kInstanceCountCode, 0);
        }
    }
    EndSection(out_);
}

void DrawingWriter::writeTable(TableKind kind) {
    const GcDbSymbolTable& table = database_.table(kind);
    const GcDbObjectIdArray ids = table.ids();
    out_.word(kTypeCode, "TABLE");
    out_.word(kNameCode, kTableNames[static_cast<size_t>(kind)]);
    records_.write(table, table.handle(), {}, [&](Filer& f) {
        f.subclass("AcDbSymbolTable");
        f.derived(kDxfInt16, ids.size() + (kind == TableKind::kRegApp ? unregistered_.size() : 0));
        if (kind == TableKind::kDimStyle) f.subclass("AcDbDimStyleTable");
    });
    bool activeWritten = false;
    for (const GcDbObjectId id : ids) {
        const GcDbObject& record = *ObjectAt(id);
        const auto* viewport = record.as<GcDbViewportTableRecord>();
        if (!viewport) {
            records_.write(record);
            continue;
        }
        // A window split into tiles is several records of this name, the first of them the current one.
        const bool isActive = !activeWritten && EqualsNoCase(viewport->name(), GcDbViewportTableRecord::kActiveName);
        activeWritten = activeWritten || isActive;
        writeViewport(*viewport, isActive);
    }
    if (kind == TableKind::kRegApp) writeMissingApplications();
    out_.word(kTypeCode, "ENDTAB");
}

void DrawingWriter::writeMissingApplications() {
    for (const auto& application : unregistered_) {
        GcDbRegAppTableRecord record;
        record.setSymbol({application.second});
        out_.text(kTypeCode, record.dxfName());
        const GcDbObjectId tableId = database_.regAppTable().objectId();
        records_.write(record, database_.markerHandle(tableId, GcDbDatabase::Marker::kApplication, application.first),
                       tableId.handle(), [&](Filer& f) { DeclareCodes(f, record); });
    }
}

void DrawingWriter::writeViewport(const GcDbViewportTableRecord& record, bool isActive) {
    if (!isActive || !shownModel()) return records_.write(record);
    ViewportRecordData shown = *shownModel();
    if (!(shown.aspectRatio > 0)) shown.aspectRatio = record.data().aspectRatio;
    // The window shows the plan from straight above, its centre in world coordinates: a view from elsewhere that
    // the file had gives way to it.
    GcDbViewportTableRecord plan;
    plan.assignState(record);
    if (const auto& kept = record.keptCodes()) {
        static const std::map<int, double> kPlan{{16, 0.0}, {26, 0.0}, {36, 1.0}, {17, 0.0},
                                                 {27, 0.0}, {37, 0.0}, {51, 0.0}};
        auto codes = std::make_shared<KeptCodes>(*kept);
        for (KeptCodes::Code& code : codes->codes) {
            if (const auto found = kPlan.find(code.value.code); found != kPlan.end())
                code.value = {found->first, found->second};
        }
        plan.setKeptCodes(std::move(codes));
    }
    out_.text(kTypeCode, record.dxfName());
    records_.write(plan, record.handle(), record.ownerId().handle(),
                   [&](Filer& f) { DeclareViewport(f, plan, shown); });
}

// The entities of model space and of the current sheet have a section of their own.
void DrawingWriter::writeBlock(const GcDbBlockTableRecord& block) {
    const GcDbObjectId id = block.objectId();
    const bool isSheet = block.isLayout() && id != database_.modelSpaceId();
    writeBoundary("BLOCK", GcDbDatabase::Marker::kBlockBegin, id, {}, isSheet);
    DeclareBlockBegin(records_, Unlocked(block));
    if (id != database_.modelSpaceId() && id != database_.paperSpaceId()) writeEntities(block);
    writeBoundary("ENDBLK", GcDbDatabase::Marker::kBlockEnd, id, {}, isSheet);
    out_.word(kSubclassCode, "AcDbBlockEnd");
}

const ViewportRecordData* DrawingWriter::shownModel() const {
    return shown_ && shown_->model ? &*shown_->model : nullptr;
}

const ViewportRecordData* DrawingWriter::shownSheet(GcDbObjectId sheetId) const {
    if (!shown_) return nullptr;
    const auto found = shown_->sheets.find(sheetId);
    return found == shown_->sheets.end() ? nullptr : &found->second;
}

void DrawingWriter::writeEntities(const GcDbBlockTableRecord& block) {
    const bool isSheet = block.isLayout() && block.objectId() != database_.modelSpaceId();
    if (isSheet) writeSheetViewport(block);
    const ViewportRecordData* sheetView = isSheet ? shownSheet(block.objectId()) : nullptr;
    for (const GcDbObjectId id : block.entityIds()) {
        if (!records_.isSaved(id)) continue;
        const auto& entity = static_cast<const GcDbEntity&>(*ObjectAt(id));
        if (const auto* viewport = sheetView ? entity.as<GcDbViewport>() : nullptr; viewport && viewport->isSheet()) {
            GcDbViewport shown;
            shown.assignState(*viewport);
            ShowOnSheet(shown, *sheetView);
            records_.writeOnSheet(shown, viewport->handle(), block.objectId().handle());
            sheetView = nullptr;  // only the first stands for the sheet
            continue;
        }
        records_.write(entity);
        if (!entity.subEntities()) continue;
        const GcDbObjectIdArray partIds = entity.subEntities()->ids();
        for (const GcDbObjectId partId : partIds) records_.write(*ObjectAt(partId));
        if (EndsWithSequence(entity, partIds))
            writeBoundary("SEQEND", GcDbDatabase::Marker::kSequenceEnd, id, entity.layerId(), isSheet);
    }
}

// Other programs take the first viewport of a sheet, the one numbered 1, for the sheet itself: it holds the sheet's
// view, and some need it to show the sheet at all. A sheet made here has none until one is asked for, so the file gets
// one that shows the whole paper; read again, it is the sheet's own.
void DrawingWriter::writeSheetViewport(const GcDbBlockTableRecord& sheet) {
    if (HasSheetViewport(sheet, records_)) return;
    const GcGeVector2d size = PaperSize(sheet);
    const GcGeExtents paper(GcGePoint3d(), GcGePoint3d(size.x, size.y, 0));
    GcDbViewport viewport(paper, paper);
    viewport.edit().number = viewport.edit().stackingOrder = ViewportData::kSheetNumber;
    viewport.setLayer(database_.layerTable().getAt(kLayerZeroName));
    viewport.setLinetype(database_.linetypeTable().getAt(kByLayerName));
    if (const ViewportRecordData* view = shownSheet(sheet.objectId())) ShowOnSheet(viewport, *view);
    const GcDbObjectId sheetId = sheet.objectId();
    records_.writeOnSheet(viewport, database_.markerHandle(sheetId, GcDbDatabase::Marker::kSheetViewport),
                          sheetId.handle());
}

void DrawingWriter::writeBoundary(std::string_view type, GcDbDatabase::Marker marker, GcDbObjectId ownerId,
                                  GcDbObjectId layerId, bool inPaperSpace) {
    out_.word(kTypeCode, type);
    out_.handle(kHandleCode, database_.markerHandle(ownerId, marker).value());
    out_.handle(kOwnerCode, ownerId.handle().value());
    out_.word(kSubclassCode, "AcDbEntity");
    if (inPaperSpace) out_.integer(kPaperSpaceCode, 1);
    records_.symbol(kDxfLayerName, TableKind::kLayer, layerId, "0");
}

void DrawingWriter::writeObjects() {
    const GcDbObject* root = ObjectAt(database_.namedObjectsDictionaryId());
    // In the order of their handles, which a file read again keeps, while the order of ids follows the references.
    std::ranges::stable_sort(objects_, {}, [](const GcDbObject* object) { return object->objectId().handle(); });
    BeginSection(out_, "OBJECTS");
    records_.write(*root);
    for (const GcDbObject* object : objects_) {
        if (object != root) records_.write(*object);
    }
    EndSection(out_);
}

}  // namespace dxf
