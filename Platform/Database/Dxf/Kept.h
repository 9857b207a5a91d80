// What a file said that the database has no place for. It is carried along, and written back where it came from.
#pragma once

#include <string>
#include <vector>

#include "Platform/Database/Dxf/TextCodec.h"
#include "Platform/Database/TypedValue.h"

// The "subclass" of codes that stand before the first marker.
inline constexpr std::string_view kBeforeSubclasses = "-";

// The group codes of one object that its class does not declare. A point is three separate values here.
struct KeptCodes {
    struct Code {
        std::string subclass;  // the marker it followed; empty for one that goes at the end of the record
        TypedValue value;
    };

    std::vector<Code> codes;
};

struct KeptSections {
    int version = 0;                 // a dxf::Version: the one that all kept data is valid in
    ValueList repeatedVariables;     // header variables whose name repeats, each after its name
    std::vector<ValueList> classes;  // the records of the CLASSES section
    ValueList sections;              // whole sections of unknown kinds, from SECTION to ENDSEC
    dxf::Spellings spellings;
};
