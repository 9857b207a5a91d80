// Fills the symbol tables of a database that is being loaded, and finds their records by name.
//
// A file may use a layer, a style or a block before it defines it, or without ever doing so. Such a name gets a record
// with default properties at once, and the definition, if one comes, takes that record over.
//
// A letter broken in the file reads as U+FFFD, so two names that differ only there ("Стен\xD0", "Стен\xD1") read the
// same. They are still two records: each spelling stands for its own, and the later one gets a name of its own.
#pragma once

#include <array>
#include <functional>
#include <string>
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
    GcDbObjectId symbolNamed(TableKind table, std::string_view name) override;
    std::optional<std::wstring> recordName(TableKind table, std::string_view name) override;

    // False, and the record is dropped, when it has no name or that name is already defined. `rawName` is the name
    // as the file has it.
    bool define(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbHandle handle, std::string_view rawName);

    // Told when a record takes a name of its own because its name, read, is another record's: the name that both
    // read as, and the new one.
    std::function<void(TableKind table, const std::wstring& name, const std::wstring& ownName)> onNameClash;
    // Told when a record whose name the file spells whole takes it from the record that held it, which gets `ownName`.
    std::function<void(TableKind table, const std::wstring& name, const std::wstring& ownName)> onNameTaken;

private:
    GcDbObjectId namesake(TableKind table, const std::wstring& name, std::string_view rawName) const;
    void keepApart(GcDbSymbolTableRecord& record, std::string_view rawName);
    GcDbObjectId add(std::unique_ptr<GcDbSymbolTableRecord> record, GcDbObjectId id, std::string_view rawName);

    GcDbDatabase& database_;
    // Names as the file has them. They are copied, since the text of a large file goes as it is read.
    struct RawNameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using IdsByRawName = std::unordered_map<std::string, GcDbObjectId, RawNameHash, std::equal_to<>>;
    std::array<IdsByRawName, kTableKindCount> idsByRawName_;
    // Entity after entity names the same layer and linetype: the last name asked for spares the lookup. It views a
    // key of idsByRawName_.
    std::array<std::pair<std::string_view, GcDbObjectId>, kTableKindCount> lastNamed_;
    std::unordered_set<GcDbObjectId> undefined_;
    // How the file spells each name that has a broken letter.
    std::unordered_map<GcDbObjectId, std::string> brokenSpellings_;
};

}  // namespace dxf
