// The HEADER section: what it says about the file itself, and the variables of the drawing.
#pragma once

#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Dxf/RecordReader.h"
#include "Platform/Database/Dxf/RecordWriter.h"
#include "Platform/Geometry/Extents.h"

struct ViewportRecordData;

namespace dxf {

struct FileFormat {
    int version = kR12;
    int codePage = 0;
};

FileFormat ReadFileFormat(const Record& header);

// A variable keeps the one value that a variable has (a point its x, y and z); what follows it up to the next variable
// is left out, and so is a variable with a value that cannot be read, each with a message to `warn`.
void ReadHeader(const Record& header, ReadContext& context, GcDbDatabase& database, KeptSections& kept,
                const std::function<void(std::wstring)>& warn);

// Writes the variables alone, without the frame of the section. `extents` are those of model space (other programs
// zoom to them, so they are measured at each save). `shownView`, when given, is written into the view variables that
// the drawing has.
void WriteHeader(TagWriter& out, const GcDbDatabase& database, int version, GcDbHandle handleSeed,
                 const GcGeExtents& extents, const ViewportRecordData* shownView = nullptr);

}  // namespace dxf
