// The XData "Quorin" of positions and rows: above all, which construction and group they belong to.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"

namespace tabulon {

// The items in their stored order. A row carries only the first two.
struct PosXData {
    int code = 0;  // of a position: its PosQuantityMode
    int konstrNumber = 0;
    std::wstring length;
    int autoNumber = 0;
    int colorFlags = 0;
    std::wstring lengthSourceHandle;  // of the object that the length was taken from
    int groupNumber = 0;

    // An item that is missing, or of another kind, reads as 0 or empty.
    static PosXData Read(GcDbObjectId id);
    bool Write(GcDbObjectId id) const;
};

// Marks a row or a position as updatable with the code, or, for 0, as not updatable.
void SetUpdatableMark(int code, GcDbObjectId id);

// Replaces the data by the short form of a row.
bool AddRequiredXDataToSpecAndPos(GcDbObjectId id, int code, int konstrNumber);

int GetPosKonstr(GcDbObjectId id);
int GetPosGroup(GcDbObjectId id);
// Both lock the document themselves. The position's item record is copied into its new construction.
void SetPosKonstr(GcDbObjectId id, int number);
void SetPosGroup(GcDbObjectId id, int number);

// A filter is a position number, or one of these.
inline constexpr std::wstring_view kWithoutQuantity = L"K$0";
inline constexpr std::wstring_view kWithQuantity = L"K!0";

enum class Gathering { kGroup, kKonstr };
// The positions of a construction or a group, in all spaces.
GcDbObjectIdArray SelectPosOfKonstr(int number, Gathering kind = Gathering::kKonstr, std::wstring_view filter = {});
// Otherwise the construction's positions are appended to `ids` when it is given.
bool KonstrHasNoPositions(int number, GcDbObjectIdArray* ids = nullptr);

}  // namespace tabulon
