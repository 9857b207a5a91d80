// Writes objects as records: what every object has, then what its class declares, with the kept codes in their places.
#pragma once

#include <array>

#include <span>
#include <unordered_map>

#include "Platform/Database/Dxf/Filer.h"
#include "Platform/Database/Dxf/Kept.h"
#include "Platform/Database/Dxf/TagWriter.h"

namespace dxf {

class RecordWriter : public Filer {
public:
    using Filer::field;

    // References to objects of any other database are written as null.
    RecordWriter(TagWriter& out, const GcDbDatabase* database) : out_(out), database_(database) {}

    void write(const GcDbObject& object);
    // For what the file has as a record and the database has not, or not in that form. Writes no type.
    void write(const GcDbObject& object, GcDbHandle handle, GcDbHandle owner,
               const std::function<void(Filer&)>& declare);
    // An entity that the database does not hold, as one of the sheet whose block has the handle `sheet`.
    void writeOnSheet(const GcDbEntity& entity, GcDbHandle handle, GcDbHandle sheet);
    // An id under the code of a text is written as the name of its table record.
    void write(const TypedValue& value);
    void write(const ValueList& values);

    bool isReading() const override { return false; }
    bool isSaved(GcDbObjectId id) const override;
    void require(bool, std::wstring_view) override {}
    bool isInPaperSpace(const GcDbEntity& entity) const override;
    void subclass(std::string_view name, Scope scope) override;
    void part(int, int, const std::function<void()>& declare) override { declare(); }
    bool field(int code, double& value) override;
    bool field(int code, std::int64_t& value) override;
    bool field(int code, std::wstring& value, TextUse use) override;
    bool field(int code, GcDbObjectId& id) override;
    bool field(int code, GcDbHandle& handle) override;
    void field(int code, Bytes& bytes) override;
    void longText(int pieceCode, int lastCode, std::wstring& value) override;
    void symbol(int code, TableKind table, GcDbObjectId& id, std::string_view standardName) override;
    void rest(ValueList& values, Points points) override;
    void kept(int code) override;
    void kept(const TypedValue& fallback) override;
    void ignore(int) override {}

private:
    void readItems(int, const std::function<void()>&) override {}

    void writeBracedGroups(const GcDbObject& object);
    void writeXData(const ValueList& chains);
    void writeBytes(int code, std::span<const std::uint8_t> bytes);
    bool writeKept(int code);
    void flushKept(bool ofAllSubclasses);
    std::uint64_t handleOf(GcDbObjectId id) const;
    const std::string& encodedName(GcDbObjectId recordId);

    TagWriter& out_;
    const GcDbDatabase* database_;
    std::string_view subclass_;
    const GcDbEntity* onSheet_ = nullptr;
    std::vector<const KeptCodes::Code*> unwritten_;
    std::unordered_map<GcDbObjectId, std::string> names_;
    // Owners found saved, whose records need not look further up: most records share an owner with one of the last
    // few asked about, an entity's block, its layer's table.
    mutable std::array<GcDbObjectId, 4> savedOwners_{};
    mutable size_t nextSavedOwner_ = 0;
    mutable std::pair<GcDbObjectId, bool> spaceOfLast_;  // the block of the entity asked about last, in paper space
};

}  // namespace dxf
