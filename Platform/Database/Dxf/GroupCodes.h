// What the format says about group codes: the kind of value each one carries, and the codes that give a file its shape.
#pragma once

namespace dxf {

// The number in $ACADVER.
enum Version { kR12 = 1009, kR2007 = 1021, kR2010 = 1024, kR2013 = 1027, kR2018 = 1032 };

enum StructureCode {
    kTypeCode = 0,
    kNameCode = 2,
    kHandleCode = 5,
    kVariableCode = 9,
    kPaperSpaceCode = 67,
    kSubclassCode = 100,
    kEmbeddedObjectCode = 101,
    kGroupCode = 102,
    kDimStyleHandleCode = 105,
    kOwnerCode = 330,
    kHardOwnerCode = 360,
    kCommentCode = 999,
    kXDataTextCode = 1000,
    kApplicationCode = 1001,
    kXDataLayerCode = 1003,
    kXDataBinaryCode = 1004,
    kXDataHandleCode = 1005,
    kLastCode = 1071,
};

// A point is written as three tags: X under its code, Y and Z under these offsets from it.
constexpr int kYOffset = 10;
constexpr int kZOffset = 20;

enum class ValueKind { kText, kReal, kInteger, kBinary, kReference };

ValueKind KindOf(int code);
bool StartsPoint(int code);
bool IsAngle(int code);
// The codes of XData whose texts name records: the application, and a layer.
constexpr bool IsNameCode(int code) {
    return code == kApplicationCode || code == kXDataLayerCode;
}

}  // namespace dxf
