// Short ways to write the text of a drawing, to load it, and to look at what came of it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Tests/Platform/Database/Dxf/DrawingOfEverything.h"

// "0=LINE|8=Walls" as the lines of a file. The first "=" of a tag ends its code.
inline std::string Tags(std::string_view tags) {
    std::string text;
    bool inCode = true;
    for (const char c : tags) {
        const bool endsLine = c == '|' || (inCode && c == '=');
        text += endsLine ? std::string("\r\n") : std::string(1, c);
        if (endsLine) inCode = c == '|';
    }
    return text + "\r\n";
}

inline std::string Section(const std::string& name, const std::string& tags) {
    return Tags("0=SECTION|2=" + name + "|" + tags + "|0=ENDSEC");
}

inline std::string FileWithEntities(const std::string& tags, const std::string& sectionsBefore = "") {
    return sectionsBefore + Section("ENTITIES", tags) + Tags("0=EOF");
}

// The text must load without a warning.
inline std::unique_ptr<GcDbDatabase> Load(std::string_view text) {
    LoadedDrawing drawing = ParseDrawing(text);
    if (!drawing.database) throw std::runtime_error(ToUtf8(drawing.error));
    for (const std::wstring& warning : drawing.warnings) ADD_FAILURE() << ToUtf8(warning);
    return std::move(drawing.database);
}

inline std::unique_ptr<GcDbDatabase> Reload(const GcDbDatabase& database) {
    return Load(SerializeDrawing(database));
}

inline GcDbObjectIdArray ModelIds(const GcDbDatabase& database) {
    return Peek<GcDbBlockTableRecord>(database.modelSpaceId())->entityIds();
}

template <class T>
const T& ModelEntity(const GcDbDatabase& database, size_t index = 0) {
    const T* entity = Peek<T>(ModelIds(database).at(index));
    if (!entity) throw std::runtime_error("the entity is of another class");
    return *entity;
}
