// Which element, and of what length, a position number stands for. The drawing remembers one record per number and
// construction.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/TypedValue.h"

class GcDbXrecord;

namespace tabulon {

struct CSpecItem {
    // In place of a length.
    static constexpr double kInRunningMetres = -1;
    static constexpr double kUndecidedLength = -2;
    // In place of a construction: the dictionary of items.
    static constexpr int kItems = -1;

    std::wstring Key;  // the position number
    std::wstring Steel;
    std::wstring Idd;
    std::wstring Class;
    std::wstring ClassAlt;  // the designation that the base gives with the element
    std::wstring DbFile;
    double Length = 0;
    int KonstrNumber = 0;

    // A construction without a record is created anew with `create`; without, the general dictionary serves for it.
    static std::wstring GetDictName(int konstrNumber, bool create = true);
    // The name of the construction's own dictionary, whether the construction exists or not.
    static std::wstring GetNumberedDictName(int konstrNumber);

    // The key under which a number is kept: "\\", "/" and "*" become "!", "$" and "%".
    static std::wstring StoredKey(std::wstring_view key);
    // The position number that a stored key stands for, as the marks bear it.
    static std::wstring NumberOfKey(std::wstring_view storedKey);
    static std::optional<CSpecItem> ReadByKey(std::wstring_view key, int konstrNumber, bool createMissingKonstr = true);
    // The keys come as they are stored: "\", "/" and "*" are "!", "$" and "%". A null database is the working one.
    static std::vector<CSpecItem> ReadAll(std::wstring_view dictionary, GcDbDatabase* database = nullptr);
    bool Write(int konstrNumber);

    // `runningMetres` is the state of the check box: 1 on, -1 undecided.
    void SetLength(double length, int runningMetres);
    bool IsSameParams(const CSpecItem& other) const;
    // The same element and nearly the same length, under any key.
    bool IsSimilar(const CSpecItem& other, double tolerance) const;
    // The similar records of a construction, as texts for the user: "12 L=1200.000000".
    std::vector<std::wstring> FindSimilar(int konstrNumber, double tolerance) const;

private:
    // False when the record holds nothing.
    bool ReadFromXrecord(const GcDbXrecord& xrecord);
    ValueList ToRbChain() const;
    // Takes the items by their place; those that are missing or of another kind leave their fields.
    void FromRbChain(const ValueList& chain);
};

}  // namespace tabulon
