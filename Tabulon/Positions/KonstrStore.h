// Constructions and groups, the two ways in which positions are gathered for a specification. Each list is a dictionary
// of the drawing with one xrecord per entry, under the number by which positions refer to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/TypedValue.h"

class GcDbDatabase;

namespace tabulon {

inline constexpr std::wstring_view kKonstrDict = L"QUORIN_KONSTR";
inline constexpr std::wstring_view kGroupDict = L"QUORIN_GROUP";

// Numbers that name no record.
inline constexpr int kNoKonstr = 0;
inline constexpr int kSeveralKonstrs = -1;

struct KonstrExtra {
    std::wstring mass;
    std::wstring link;
    std::wstring note;
    std::wstring konstrNumber;  // of a group: the construction that it belongs to
    std::wstring itemFile;      // of a construction; the bare ".qor" is the drawing itself
};

std::wstring JoinKonstrExtra(const KonstrExtra& extra);
KonstrExtra ParseKonstrExtra(std::wstring_view text);

struct KonstrRecord {
    std::wstring name;
    int number = kNoKonstr;
    std::wstring quantity;
    std::wstring columnText;  // the number of its column; a leading "-": the quantity is taken into account
    KonstrExtra extra;
    bool priority = false;  // stored as a "$" before the name
};

struct KonstrList : std::vector<KonstrRecord> {
    // In the natural order of the names. A null database is the working one.
    static KonstrList ReadAll(std::wstring_view dictionary = kKonstrDict, GcDbDatabase* database = nullptr);
    // Appends the entry that stands for no construction.
    void AddNotSet();
};

std::wstring GetKonstrNotSetText(std::wstring_view dictionary = kKonstrDict);

// Nothing when the drawing has no such record.
std::optional<KonstrRecord> FindKonstrRecord(int number, std::wstring_view dictionary = kKonstrDict);
// Always gives a name to show: the "not set" text, or "<...>" for kSeveralKonstrs. With `create`, a construction that
// is missing is made anew and the user is told: a position copied from another drawing brings it along.
KonstrRecord ReadKonstrRecord(int number, std::wstring_view dictionary = kKonstrDict, bool create = true);
// Both return the number under which the record was stored; 0 on failure.
int WriteKonstrRecord(const KonstrRecord& record, std::wstring_view dictionary = kKonstrDict);
// Constructions and groups share one range of numbers: a specification keys its sections by the number alone, so
// a new number is free in both dictionaries.
int FreeKonstrNumber();
int CreateKonstrRecord(KonstrRecord record, std::wstring_view dictionary = kKonstrDict);
bool EraseKonstrRecord(int number, std::wstring_view dictionary = kKonstrDict);
// Sets the quantity and keeps the rest; a missing construction is made anew first, as when it is read.
bool ChangeKolForKonstr(int number, std::wstring_view quantity, std::wstring_view dictionary = kKonstrDict);

// Which part of a stored name may match, besides the whole of it.
enum class NameMatch { kWhole = 0, kColumnTitle = 1, kBracketName = -1 };
// Without regard to case; kNoKonstr when nothing matches.
int FindKonstrNumber(std::wstring_view name, std::wstring_view dictionary = kKonstrDict,
                     NameMatch match = NameMatch::kWhole);
// By the exact name or column title. A text of digits alone finds nothing.
std::optional<KonstrRecord> FindKonstrByName(std::wstring_view text, std::wstring_view dictionary = kKonstrDict);
// The record of that column that belongs to the construction, else the last one of the column.
std::optional<KonstrRecord> FindKonstrByColumnNumber(int preferredKonstr, int column,
                                                     std::wstring_view dictionary = kKonstrDict);
// Empty for no group.
std::wstring GetGroupName(int number);

// What the user typed for a position that is tied to no element of a base.
struct USpecRecord {
    std::wstring name;
    std::wstring designation;
    std::wstring mass;
    std::wstring note;
};

std::wstring GetUSpecDictName(int konstrNumber);
std::optional<USpecRecord> ReadUSpecRecord(std::wstring_view posNumber, int konstrNumber);
bool WriteUSpecRecord(std::wstring_view posNumber, int konstrNumber, const USpecRecord& record);

}  // namespace tabulon
