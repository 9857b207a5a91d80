// Fills an object from one record: what every object has, then what its class declares, then the kept codes.
#pragma once

#include <optional>
#include <span>

#include "Platform/Database/Dxf/Filer.h"
#include "Platform/Database/Dxf/TagReader.h"

namespace dxf {

// Gives meaning to the texts, names and handles of records.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    virtual GcDbObjectId idOf(GcDbHandle handle) = 0;
    // `name` is as the file has it.
    virtual GcDbObjectId symbolNamed(TableKind table, std::string_view name) = 0;
    // The name of the record that a name of the file, as the file spells it, stands for: where a broken letter made
    // two names read the same, one of them got another. Nothing for a name that no record has been read for, save an
    // application's, which XData registers.
    virtual std::optional<std::wstring> recordName(TableKind, std::string_view) { return std::nullopt; }

    TypedValue value(const Tag& tag);
    ValueList values(std::span<const Tag> tags, Points points);

    TextDecoder decoder;
};

// What a record says about the object's place in the drawing.
struct Identity {
    GcDbHandle handle;
    GcDbHandle owner;
};

class RecordReader : public Filer {
public:
    using Filer::field;

    explicit RecordReader(ReadContext& context) : context_(context) {}

    // Throws FormatError.
    Identity read(const Record& record, GcDbObject& object);
    Identity read(const Record& record, GcDbObject& object, const std::function<void(Filer&)>& declare);

    bool isReading() const override { return true; }
    bool isSaved(GcDbObjectId) const override { return true; }
    void require(bool condition, std::wstring_view reason) override;
    void subclass(std::string_view name, Scope scope) override;
    void part(int fromCode, int untilCode, const std::function<void()>& declare) override;
    bool field(int code, double& value) override;
    bool field(int code, std::int64_t& value) override;
    bool field(int code, std::wstring& value, TextUse use) override;
    bool field(int code, GcDbObjectId& id) override;
    bool field(int code, GcDbHandle& handle) override;
    void field(int code, Bytes& bytes) override;
    void longText(int pieceCode, int lastCode, std::wstring& value) override;
    void symbol(int code, TableKind table, GcDbObjectId& id, std::string_view standardName) override;
    void rest(ValueList& values, Points points) override;
    void kept(int) override {}
    void kept(const TypedValue&) override {}
    void ignore(int code) override;

private:
    // In place of its group code, freeCodes_ has one of these for a tag that lookups must pass over.
    enum : std::int16_t { kTaken = -2, kSetAside = -3 };

    struct Range {
        size_t begin = 0;
        size_t end = 0;
    };

    void readItems(int firstCode, const std::function<void()>& readItem) override;
    size_t itemCount(int firstCode) const override;

    size_t find(int code, Range range) const;  // range.end when there is none
    const Tag* take(int code);
    void readXData(GcDbObject& object);
    void followNames(std::span<const Tag> tags, ValueList& values) const;
    void readBracedGroups(GcDbObject& object);
    Identity readIdentity();
    void keepLeftovers(GcDbObject& object);

    ReadContext& context_;
    const Record* record_ = nullptr;
    std::vector<std::int16_t> freeCodes_;
    size_t xDataStart_ = 0;
    Range body_;  // without XData and an embedded object
    Range scope_;
};

}  // namespace dxf
