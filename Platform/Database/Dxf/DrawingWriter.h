// Turns a database into the text of a file, section by section.
#pragma once

#include <map>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/RecordWriter.h"
#include "Platform/Database/Tables/PlainRecords.h"

namespace dxf {

class DrawingWriter {
public:
    // `shown`, when given, is written as the drawing's views in place of the database's.
    explicit DrawingWriter(const GcDbDatabase& database, const ShownViews* shown = nullptr);

    std::string write();
    // Of what `write` wrote.
    const LongValues& longValues() const { return longValues_; }

private:
    void survey();
    void noteClass(const GcDbObject& object);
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
    LongValues longValues_;
};

}  // namespace dxf
