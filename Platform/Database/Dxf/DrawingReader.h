// Builds a database from the text of a file, record by record. A record that makes no sense is dropped with a warning;
// text that is no sequence of tags, or that ends before the entities begin, is refused.
#pragma once

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/Kept.h"
#include "Platform/Database/Dxf/Repair.h"
#include "Platform/Database/Dxf/SymbolLoader.h"

namespace dxf {

class DrawingReader {
public:
    // The database must be bare.
    DrawingReader(std::string_view text, GcDbDatabase& database);

    // Returns the warnings. Throws FormatError for a file that is refused.
    std::vector<std::wstring> read();

    // The text is the reader's to give back to the system behind itself as it reads, so that a large drawing and its
    // whole text do not stand in memory together; what has been read then reads as zeros. For the owner of the text
    // given to the constructor, who throws it away after reading.
    void discardWhatIsRead(std::string& text);

private:
    // kLost: a section whose start was lost.
    enum class Section { kNone, kHeader, kClasses, kTables, kBlocks, kEntities, kObjects, kUnknown, kLost };

    bool readRecords();  // false when the text ends too early
    bool keepSoundPart();
    void skipLostRecord();
    void readRecord();
    void discardRead();
    void guessSection();
    void readBetweenSections();
    static std::optional<Section> KnownSection(std::string_view name);
    void beginSection();
    void endSection();
    void readHeader();
    void keepRecord();
    void readClass();
    void readTablePart();
    void readTableHead();
    void readBlockPart();
    void beginBlock();
    void readEntity(GcDbBlockTableRecord* block);
    void keepMarkerHandle(GcDbObjectId ownerId, GcDbDatabase::Marker marker);
    GcDbHandle ownHandle(GcDbHandle handle);
    int& lineOfHandle(std::uint64_t handle);
    void readObject();
    GcDbBlockTableRecord* blockNamed(std::string_view name);
    std::unique_ptr<GcDbObject> create(bool isEntity, const GcDbEntity* parent);
    [[noreturn]] void reject(std::wstring_view reason) const;
    void warn(std::wstring message);
    void noteBrokenText(int line);
    void noteNameClash(TableKind table, const std::wstring& name, const std::wstring& ownName);
    void finish();

    std::string_view text_;
    char* discardedUpTo_ = nullptr;  // null while the text must stay whole
    GcDbDatabase& database_;
    TagReader tags_;
    SymbolLoader symbols_;
    RecordReader records_;
    Record record_;

    Section section_ = Section::kNone;
    int version_;
    bool reachedEntities_ = false;
    bool hasRootDictionary_ = false;
    GcDbBlockTableRecord* block_ = nullptr;  // between BLOCK and ENDBLK
    GcDbEntity* parent_ = nullptr;           // the entity that attributes or vertices may follow

    KeptSections kept_;
    ValueList unknownSection_;
    std::unordered_map<std::wstring, std::shared_ptr<const ValueList>> classesByType_;
    std::unordered_set<GcDbObjectId> definedBlocks_;
    std::vector<LooseObject> objects_;
    std::vector<std::wstring> warnings_;
    size_t unlistedWarnings_ = 0;
    std::unordered_set<int> brokenTextLines_;
    // The line of the record that holds each handle, 0 for none. Handles are mostly small and close together, so
    // those index an array, which costs a large drawing no allocation per record.
    std::vector<int> smallHandleLines_;
    std::unordered_map<std::uint64_t, int> largeHandleLines_;
    size_t repeatedHandles_ = 0;
};

}  // namespace dxf
