#include "Platform/Database/Dxf/RecordWriter.h"

#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Group.h"

namespace dxf {
namespace {

constexpr size_t kBytesPerTag = 127;

// Strict readers reject a group without members and a reference without a block.
bool IsHollow(const GcDbObject& object) {
    const std::wstring_view type = object.dxfName();
    if (type == L"GROUP") return object.as<GcDbGroup>()->entityIds().empty();
    return type == L"INSERT" && !Peek(object.as<GcDbBlockReference>()->blockTableRecord());
}

}  // namespace

void RecordWriter::write(const GcDbObject& object) {
    out_.text(kTypeCode, object.dxfName());
    // A declaration takes its object as changeable for the sake of reading; in writing it changes nothing.
    write(object, object.handle(), object.ownerId().handle(),
          [&](Filer& filer) { DeclareCodes(filer, const_cast<GcDbObject&>(object)); });
}

void RecordWriter::write(const GcDbObject& object, GcDbHandle handle, GcDbHandle owner,
                         const std::function<void(Filer&)>& declare) {
    out_.handle(object.dxfName() == L"DIMSTYLE" ? kDimStyleHandleCode : kHandleCode, handle.value());
    if (const auto& kept = object.keptCodes()) {
        for (const KeptCodes::Code& code : kept->codes) {
            const GcDbObjectId id = code.value.asId();
            if (!id || isSaved(id)) unwritten_.push_back(&code);
        }
    }
    subclass_ = kBeforeSubclasses;
    flushKept(false);
    writeBracedGroups(object);
    out_.handle(kOwnerCode, owner.value());
    declare(*this);
    flushKept(false);
    flushKept(true);
    writeXData(object.xData());
}

void RecordWriter::writeOnSheet(const GcDbEntity& entity, GcDbHandle handle, GcDbHandle sheet) {
    out_.text(kTypeCode, entity.dxfName());
    onSheet_ = &entity;
    write(entity, handle, sheet, [&](Filer& filer) { DeclareCodes(filer, const_cast<GcDbEntity&>(entity)); });
    onSheet_ = nullptr;
}

bool RecordWriter::isInPaperSpace(const GcDbEntity& entity) const {
    if (&entity == onSheet_) return true;
    // Entities come block by block.
    if (const GcDbObjectId blockId = entity.blockId(); blockId != spaceOfLast_.first)
        spaceOfLast_ = {blockId, Filer::isInPaperSpace(entity)};
    return spaceOfLast_.second;
}

void RecordWriter::writeBracedGroups(const GcDbObject& object) {
    const auto writeGroup = [this](std::string_view name, int code, const GcDbObjectIdArray& ids) {
        if (ids.empty()) return;
        out_.word(kGroupCode, name);
        for (const GcDbObjectId id : ids) out_.handle(code, id.handle().value());
        out_.word(kGroupCode, "}");
    };
    if (const GcDbObjectId id = object.extensionDictionary()) {
        writeGroup("{ACAD_XDICTIONARY", kHardOwnerCode, saved({id}));
    }
    writeGroup("{ACAD_REACTORS", kOwnerCode, saved(object.persistentReactors()));
}

// Plain group codes are not allowed in XData, so a value that has one is written under the XData code of its kind.
// Other readers refuse an entity, or the whole file, whose XData lists do not balance or that has a control string
// other than a brace; damaged data can have both. So a brace that closes nothing is left out, the lists still open
// are closed where the items of their application end, and any other control string is written as an item of the kind
// of its value.
void RecordWriter::writeXData(const ValueList& chains) {
    static const TypedValue kCloseList(kDxfXdControlString, L"}");
    int openLists = 0;
    const auto closeLists = [&] {
        for (; openLists > 0; --openLists) write(kCloseList);
    };
    for (const TypedValue& value : chains) {
        if (value.code == kApplicationCode) closeLists();
        const bool isBrace =
            value.code == kDxfXdControlString && value.isText() && (value.asText() == L"{" || value.asText() == L"}");
        if (isBrace && value.asText() == L"}" && openLists == 0) continue;
        if (isBrace) openLists += value.asText() == L"{" ? 1 : -1;
        if (value.code >= kXDataTextCode && (isBrace || value.code != kDxfXdControlString)) {
            write(value);
            continue;
        }
        TypedValue recoded = value;
        recoded.code = value.isInteger() ? kDxfXdInteger32
                       : value.isReal()  ? kDxfXdReal
                       : value.isPoint() ? kDxfXdPoint
                       : value.isId()    ? kDxfXdHandle
                                         : kDxfXdAsciiString;
        write(recoded);
    }
    closeLists();
}

void RecordWriter::write(const TypedValue& value) {
    const int code = value.code;
    switch (KindOf(code)) {
        case ValueKind::kText:
            if (!value.isId())
                return out_.text(code, value.asText(), IsNameCode(code) ? TextUse::kName : TextUse::kData);
            if (code == kXDataHandleCode) return out_.handle(code, handleOf(value.asId()));
            return out_.word(code, encodedName(value.asId()));
        case ValueKind::kReal:
            if (GcGePoint3d point = value.asPoint(); value.isPoint() && StartsPoint(code))
                return void(field(code, point));
            return out_.real(code, value.asReal());
        case ValueKind::kInteger: return out_.integer(code, value.asInt64());
        case ValueKind::kReference: return out_.handle(code, handleOf(value.asId()));
        case ValueKind::kBinary:
            if (const auto* bytes = std::get_if<Bytes>(&value.value)) out_.bytes(code, *bytes);
            return;
    }
}

void RecordWriter::write(const ValueList& values) {
    for (const TypedValue& value : values) write(value);
}

// A value that the declarations do not know, such as an item of XData, stays one line; the bytes of a declared field
// are cut into the lines that the format's description gives them, which every reader joins again.
void RecordWriter::writeBytes(int code, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto piece = bytes.first(std::min(kBytesPerTag, bytes.size()));
        out_.bytes(code, piece);
        bytes = bytes.subspan(piece.size());
    }
}

bool RecordWriter::isSaved(GcDbObjectId id) const {
    const GcDbObject* object = ObjectAt(id);
    if (!object || id.database() != database_) return false;
    if (object->isErased() || IsHollow(*object)) return false;
    const GcDbObjectId ownerId = object->ownerId();
    if (!ownerId || std::ranges::find(savedOwners_, ownerId) != savedOwners_.end()) return true;
    for (object = ObjectAt(ownerId); object; object = ObjectAt(object->ownerId())) {
        if (object->isErased() || IsHollow(*object)) return false;
    }
    savedOwners_[nextSavedOwner_++ % savedOwners_.size()] = ownerId;
    return true;
}

std::uint64_t RecordWriter::handleOf(GcDbObjectId id) const {
    return isSaved(id) ? id.handle().value() : 0;
}

const std::string& RecordWriter::encodedName(GcDbObjectId recordId) {
    const auto [entry, isNew] = names_.try_emplace(recordId);
    if (isNew && isSaved(recordId)) EncodeText(SymbolName(recordId), TextUse::kName, entry->second);
    return entry->second;
}

void RecordWriter::subclass(std::string_view name, Scope) {
    flushKept(false);
    subclass_ = name;
    out_.word(kSubclassCode, name);
}

void RecordWriter::flushKept(bool ofAllSubclasses) {
    std::erase_if(unwritten_, [&](const KeptCodes::Code* code) {
        const bool isDue = ofAllSubclasses || code->subclass == subclass_;
        if (isDue) write(code->value);
        return isDue;
    });
}

// Nothing is taken out of an embedded object, whose codes repeat those of its host.
bool RecordWriter::writeKept(int code) {
    for (auto kept = unwritten_.begin(); kept != unwritten_.end(); ++kept) {
        const auto& [subclass, value] = **kept;
        if (value.code == kEmbeddedObjectCode) break;
        if (value.code != code || (subclass != subclass_ && !subclass.empty())) continue;
        write(value);
        unwritten_.erase(kept);
        return true;
    }
    return false;
}

void RecordWriter::kept(int code) {
    if (writeKept(code) && StartsPoint(code) && writeKept(code + kYOffset)) writeKept(code + kZOffset);
}

void RecordWriter::kept(const TypedValue& fallback) {
    if (!writeKept(fallback.code)) write(fallback);
}

bool RecordWriter::field(int code, double& value) {
    out_.real(code, value);
    return false;
}

bool RecordWriter::field(int code, std::int64_t& value) {
    out_.integer(code, value);
    return false;
}

bool RecordWriter::field(int code, std::wstring& value, TextUse use) {
    out_.text(code, value, use);
    return false;
}

bool RecordWriter::field(int code, GcDbObjectId& id) {
    out_.handle(code, handleOf(id));
    return false;
}

bool RecordWriter::field(int code, GcDbHandle& handle) {
    out_.handle(code, handle.value());
    return false;
}

void RecordWriter::field(int code, Bytes& bytes) {
    writeBytes(code, bytes);
}

void RecordWriter::longText(int pieceCode, int lastCode, std::wstring& value) {
    out_.pieces(pieceCode, lastCode, value);
}

void RecordWriter::symbol(int code, TableKind, GcDbObjectId& id, std::string_view standardName) {
    const std::string& name = encodedName(id);
    if (!name.empty() || !standardName.empty()) out_.word(code, name.empty() ? standardName : name);
}

// A value with the code of a type, or with none that a file may have, would wreck the file.
void RecordWriter::rest(ValueList& values, Points) {
    for (const TypedValue& value : values) {
        if (value.code > kTypeCode && value.code <= kLastCode) write(value);
    }
}

}  // namespace dxf
