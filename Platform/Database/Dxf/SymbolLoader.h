// Fills the symbol tables of a database that is being loaded, and finds their records by name.
//
// A file may use a layer, a style or a block before it defines it, or without ever doing so. Such a name gets a record
// with default properties at once, and the definition, if one comes, takes that record over.
#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "Platform/Database/Dxf/RecordReader.h"

namespace dxf {

// The name of each table, in the order of TableKind, which is also the type of its records.
inline constexpr std::array<std::string_view, kTableKindCount> kTableNames = {
    "VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"};

class SymbolLoader : public ReadContext {
public:
    explicit SymbolLoader(GcDbDatabase& database) : database_(database) {}

    GcDbObjectId idOf(GcDbHandle handle) override;
    // The name must stay in memory as long as this loader.
    GcDbObjectId symbolNamed(TableKind table, std::string_view name) override;

    // False, and the record is dropped, when it has no name or that name is already defined.
    bool define(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbHandle handle);

private:
    GcDbObjectId add(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbObjectId id);

    GcDbDatabase& database_;
    std::array<std::unordered_map<std::string_view, GcDbObjectId>, kTableKindCount> idsByRawName_;
    // Entity after entity names the same layer and linetype: the last name asked for spares the lookup.
    std::array<std::pair<std::string_view, GcDbObjectId>, kTableKindCount> lastNamed_;
    std::unordered_set<GcDbObjectId> undefined_;
};

}  // namespace dxf
