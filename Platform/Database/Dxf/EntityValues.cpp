// Both ways lead through the text of one record, so that the declarations of the classes serve here as well.
#include "Platform/Database/Dxf/EntityValues.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Dxf/RecordReader.h"
#include "Platform/Database/Dxf/RecordWriter.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Os/Text.h"

namespace {

using namespace dxf;

enum PropertyCode { kLinetypeCode = 6, kLinetypeScaleCode = 48, kLineWeightCode = 370, kTrueColorCode = 420 };

// Looks names and handles up in a drawing that is in use.
class LiveContext : public ReadContext {
public:
    // The pointer may be null here: `EntityToValues` passes on whatever `databaseOrWorking` gives,
    // and `idOf` then answers with a null id.
    explicit LiveContext(const GcDbDatabase* database) : database_(database) {}

    GcDbObjectId idOf(GcDbHandle handle) override {
        return database_ ? database_->idFromHandle(handle) : GcDbObjectId();
    }

    // A layer that the drawing lacks is added to it under the given name, so reading values can
    // change the database. A name missing from another table throws, and `ObjectFromValues` turns
    // that into a null result.
    GcDbObjectId symbolNamed(TableKind table, std::string_view rawName) override {
        const std::wstring name = decoder.decode(rawName);
        GcDbObjectId id = database_->table(table).getAt(name);
        if (!id && table == TableKind::kLayer) id = database_->layerTable().add(name).id();
        if (!id) throw FormatError{0, L"имя не найдено"};
        return id;
    }

private:
    const GcDbDatabase* database_;
};

// Calls `use` with the record that has been written.
template <class Use>
auto WithRecord(TagWriter& out, Use use) {
    // A type code starts the next record, so this tag marks where the one before it ends. The
    // record lives only as long as this call, so the result of `use` must not refer to it.
    out.word(kTypeCode, "EOF");
    TagReader reader(out.contents());
    Record record;
    reader.read(record);
    return use(record);
}

std::unique_ptr<GcDbObject> ObjectFromValues(const ValueList& values, GcDbDatabase& database,
                                             const GcDbEntity* parent) {
    // The type may stand anywhere in the list, and the first one counts. It is written ahead of
    // the other values because a record begins with its type.
    const auto type = std::ranges::find(values, kDxfStart, &TypedValue::code);
    if (type == values.end()) return nullptr;
    TagWriter out;
    RecordWriter writer(out, &database);
    out.text(kTypeCode, ToUpper(type->asText()));
    for (const TypedValue& value : values) {
        // Skips the type, which is already written and would start a second record here, along
        // with negative codes and those past the last one.
        if (value.code <= kTypeCode || value.code > kLastCode) continue;
        // One value whose shape does not fit its code, such as a plain number under a point code,
        // refuses the whole list.
        if (StartsPoint(value.code) != value.isPoint()) return nullptr;
        // Lists hold angles in radians and the text holds degrees: pi/2 under an angle code is
        // written as 90, and `EntityToValues` turns 90 back into pi/2.
        writer.write(IsAngle(value.code) ? TypedValue(value.code, ToDegrees(value.asReal())) : value);
    }
    try {
        return WithRecord(out, [&](const Record& record) {
            LiveContext context(&database);
            auto object = CreateObject(record, parent);
            if (!object) return object;
            RecordReader(context).read(record, *object);
            // A code that the class does not know, such as the Z of a flat point, has no business in the file.
            object->setKeptCodes(nullptr);
            return object;
        });
    } catch (const FormatError&) {
        return nullptr;
    }
}

}  // namespace

ValueList EntityToValues(const GcDbEntity& entity) {
    const GcDbDatabase* database = entity.databaseOrWorking();
    TagWriter out;
    RecordWriter(out, database).write(entity);
    ValueList values = WithRecord(
        out, [&](const Record& record) { return LiveContext(database).values(record.tags, Points::kJoined); });
    for (TypedValue& value : values) {
        if (IsAngle(value.code)) value.value = ToRadians(value.asReal());
    }
    // The type goes in front under the code by which `ObjectFromValues` looks for it, so the list
    // can be turned back into an entity.
    values.insert(values.begin(), {kDxfStart, entity.dxfName()});
    return values;
}

std::unique_ptr<GcDbEntity> EntityFromValues(const ValueList& values, GcDbDatabase& database,
                                             const GcDbEntity* parent) {
    auto entity = Downcast<GcDbEntity>(ObjectFromValues(values, database, parent));
    if (!entity) return nullptr;
    EntityProperties& properties = entity->editProperties();
    // What the list does not name is marked as unset, whatever the new entity holds by then. For
    // the colour either code is enough: a list with 420 alone still sets `colorIsSet`.
    if (!FindValue(values, kDxfLayerName)) properties.layerId = {};
    if (!FindValue(values, kLinetypeCode)) properties.linetypeId = {};
    properties.colorIsSet = FindValue(values, kDxfColor) || FindValue(values, kTrueColorCode);
    properties.lineWeightIsSet = FindValue(values, kLineWeightCode) != nullptr;
    properties.linetypeScaleIsSet = FindValue(values, kLinetypeScaleCode) != nullptr;
    return entity;
}

std::unique_ptr<GcDbSymbolTableRecord> TableRecordFromValues(const ValueList& values, GcDbDatabase& database) {
    return Downcast<GcDbSymbolTableRecord>(ObjectFromValues(values, database, nullptr));
}
