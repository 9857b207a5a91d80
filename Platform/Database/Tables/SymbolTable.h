// The tables of named records: layers, blocks, styles and the rest. Names are compared without regard to case, and
// records keep the order in which they were added.
#pragma once

#include <string>
#include <unordered_map>

#include "Platform/Database/Open.h"

class GcDbBlockTableRecord;
class GcDbDimStyleTableRecord;
class GcDbLayerTableRecord;
class GcDbLinetypeTableRecord;
class GcDbRegAppTableRecord;
class GcDbTextStyleTableRecord;

// In the order of a drawing file.
enum class TableKind { kViewport, kLinetype, kLayer, kTextStyle, kView, kUcs, kRegApp, kDimStyle, kBlock };
inline constexpr int kTableKindCount = 9;

// Not empty, at most 255 characters, and none of  < > / \ " : ; ? * | , = `
bool IsValidSymbolName(std::wstring_view name);

struct SymbolRecordData {
    static constexpr int kDependent = 16;

    std::wstring name;
    int flags = 0;  // group 70
};

class GcDbSymbolTableRecord : public GcDbObject {
public:
    virtual TableKind tableKind() const = 0;

    const std::wstring& name() const { return symbol_.name; }
    // Refuses a name that is not valid or is taken, and the renaming of a standard record such as layer "0".
    ErrorStatus setName(std::wstring_view name);
    // Comes from an external reference.
    bool isDependent() const;
    // A record that every drawing must have.
    virtual bool isStandard() const;

    const SymbolRecordData& symbol() const { return symbol_; }
    // For loading: takes any name.
    void setSymbol(SymbolRecordData symbol);

protected:
    bool hasFlag(int flag) const { return (symbol_.flags & flag) != 0; }
    void setFlag(int flag, bool on);
    virtual bool acceptsName(std::wstring_view name) const;

    bool canBeErased() const override;
    void onRestored() override;

private:
    SymbolRecordData symbol_;
};

class GcDbSymbolTable : public GcDbClass<GcDbSymbolTable, GcDbObject> {
public:
    explicit GcDbSymbolTable(TableKind kind) : kind_(kind) {}
    std::wstring_view dxfName() const override;
    TableKind kind() const { return kind_; }

    // Erased records are neither found nor listed.
    GcDbObjectId getAt(std::wstring_view name) const;
    GcDbObjectIdArray ids() const { return WithoutErased(ids_); }

    // A block named "*U" or "*D" gets the next free number behind that name.
    Opened<GcDbSymbolTableRecord> add(std::unique_ptr<GcDbSymbolTableRecord> record);
    // For loading and cloning: lists a record that is already in the database.
    void attach(GcDbObjectId recordId);
    // The prefix with a number that no record has.
    std::wstring unusedName(std::wstring_view prefix);

protected:
    bool canBeErased() const override;

private:
    friend class GcDbSymbolTableRecord;
    friend class ObjectAccess;
    void index(const GcDbSymbolTableRecord& record);
    // Takes out the ids of records that are gone for good.
    void forget(const std::function<bool(GcDbObjectId)>& isGone);

    TableKind kind_;
    int lastNumber_ = 0;
    // Records are only ever added, and undo erases them, so neither list is state to be saved.
    NotCopied<GcDbObjectIdArray> ids_;
    NotCopied<std::unordered_map<std::wstring, GcDbObjectId>> idsByName_;
};

// A table together with the class of its records; pass it by value.
template <class Record>
class SymbolTableOf {
public:
    SymbolTableOf(GcDbSymbolTable& table) : table_(&table) {}

    GcDbObjectId objectId() const { return table_->objectId(); }
    bool has(std::wstring_view name) const { return !getAt(name).isNull(); }
    GcDbObjectId getAt(std::wstring_view name) const { return table_->getAt(name); }
    GcDbObjectIdArray ids() const { return table_->ids(); }

    Opened<Record> open(std::wstring_view name, OpenMode mode = kForRead) const {
        return Open<Record>(getAt(name), mode);
    }
    // Returns the record open for writing; fails when it has no name or the name is taken.
    Opened<Record> add(std::unique_ptr<Record> record) const {
        const auto added = table_->add(std::move(record));
        return added ? Open<Record>(added.id(), kForWrite) : Opened<Record>(added.status());
    }
    // Adds a record with default properties; fails when the name is not valid or is taken.
    Opened<Record> add(std::wstring_view name) const {
        auto record = std::make_unique<Record>();
        const ErrorStatus status = record->setName(name);
        return status == eOk ? add(std::move(record)) : Opened<Record>(status);
    }

private:
    GcDbSymbolTable* table_;
};

// The name of any table record; empty when the id is not that of one.
std::wstring SymbolName(GcDbObjectId recordId);
