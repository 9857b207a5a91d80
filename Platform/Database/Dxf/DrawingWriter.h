// Turns a database into the text of a file, section by section. A survey of the drawing first finds what the leading
// sections announce: the classes, the applications of extended data, the first handle that the file does not use and
// the extents of model space; then the file is written from its start to its end, and can go to the disk as it grows.
#pragma once

#include <map>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/RecordWriter.h"
#include "Platform/Database/Dxf/SpaceExtents.h"
#include "Platform/Database/Tables/PlainRecords.h"

namespace dxf {

class DrawingWriter {
public:
    // `shown`, when given, is written as the drawing's views in place of the database's.
    explicit DrawingWriter(const GcDbDatabase& database, const ShownViews* shown = nullptr);

    std::string write();
    // Hands the file to `sink` in pieces as it is written; false when the sink failed.
    bool write(TagWriter::Sink sink);
    // Of what `write` wrote.
    const LongValues& longValues() const { return longValues_; }

private:
    void writeSections();
    void survey();
    void noteClass(const GcDbObject& object);
    void surveyBlocks();
    void surveyEntities(const GcDbBlockTableRecord& block);
    void writeClasses();
    void writeTable(TableKind kind);
    void writeMissingApplications();
    void writeViewport(const GcDbViewportTableRecord& record, bool isActive);
    void writeBlock(const GcDbBlockTableRecord& block);
    void writeEntities(const GcDbBlockTableRecord& block);
    void writeSheetViewport(const GcDbBlockTableRecord& sheet);
    const ViewportRecordData* shownModel() const;
    const ViewportRecordData* shownSheet(GcDbObjectId sheetId) const;
    // BLOCK, ENDBLK and SEQEND: entities in the file, and no objects in the database.
    void writeBoundary(std::string_view type, GcDbDatabase::Marker marker, GcDbObjectId ownerId, GcDbObjectId layerId,
                       bool inPaperSpace);
    void writeObjects();

    const GcDbDatabase& database_;
    const ShownViews* shown_;
    TagWriter out_;
    RecordWriter records_;

    std::vector<const GcDbObject*> objects_;  // those of the OBJECTS section
    std::vector<ValueList> classes_;
    std::map<std::wstring, std::wstring> unregistered_;  // applications of XData, by their names in capitals
    BlockBoxes boxes_;
    LongValues longValues_;
};

}  // namespace dxf
