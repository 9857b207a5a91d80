#include "Tabulon/Positions/SpecItem.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/KonstrStore.h"

namespace tabulon {
namespace {

constexpr int kVersion = 2;
constexpr std::wstring_view kGeneralDict = L"QUORIN_SPEC";

}  // namespace

std::wstring CSpecItem::GetDictName(int konstrNumber, bool create) {
    const bool isMissing = konstrNumber > 0 && ReadKonstrRecord(konstrNumber, kKonstrDict, create).number == kNoKonstr;
    return GetNumberedDictName(isMissing ? kNoKonstr : konstrNumber);
}

std::wstring CSpecItem::GetNumberedDictName(int konstrNumber) {
    if (konstrNumber == kItems) return Format(L"%s-IZD", kGeneralDict);
    return konstrNumber > 0 ? Format(L"%s-%d", kGeneralDict, konstrNumber) : std::wstring(kGeneralDict);
}

std::optional<CSpecItem> CSpecItem::ReadByKey(std::wstring_view key, int konstrNumber, bool createMissingKonstr) {
    const auto xrecord = CDrawEntity::OpenDictXrecord(StoredKey(key), GetDictName(konstrNumber, createMissingKonstr));
    CSpecItem item{.Key = std::wstring(key), .KonstrNumber = konstrNumber};
    if (!xrecord || !item.ReadFromXrecord(*xrecord)) return std::nullopt;
    return item;
}

std::vector<CSpecItem> CSpecItem::ReadAll(std::wstring_view dictionary, GcDbDatabase* database) {
    std::vector<CSpecItem> items;
    if (const auto opened = CDrawEntity::OpenNamedDictionary(dictionary, kForRead, database)) {
        for (const DictionaryEntry& entry : opened->entries()) {
            const auto* xrecord = Peek<GcDbXrecord>(entry.id);
            if (xrecord) items.emplace_back(CSpecItem{.Key = entry.key}).ReadFromXrecord(*xrecord);
        }
    }
    return items;
}

bool CSpecItem::Write(int konstrNumber) {
    KonstrNumber = konstrNumber;
    auto xrecord = CDrawEntity::OpenDictXrecord(StoredKey(Key), GetDictName(konstrNumber), kForWrite);
    if (xrecord) xrecord->setValues(ToRbChain());
    return static_cast<bool>(xrecord);
}

void CSpecItem::SetLength(double length, int runningMetres) {
    Length = runningMetres == 1 ? kInRunningMetres : runningMetres == -1 ? kUndecidedLength : length;
}

bool CSpecItem::IsSameParams(const CSpecItem& other) const {
    return Key == other.Key && IsSimilar(other, 0);
}

bool CSpecItem::IsSimilar(const CSpecItem& other, double tolerance) const {
    return std::abs(Length - other.Length) <= std::abs(tolerance) && DbFile == other.DbFile && Idd == other.Idd &&
           Steel == other.Steel && (Class == other.Class || ClassAlt == other.ClassAlt);
}

std::vector<std::wstring> CSpecItem::FindSimilar(int konstrNumber, double tolerance) const {
    std::vector<std::wstring> found;
    for (const CSpecItem& item : ReadAll(GetDictName(konstrNumber))) {
        if (IsSimilar(item, tolerance))
            found.push_back(item.Length > 0 ? Format(L"%s L=%f", NumberOfKey(item.Key), item.Length)
                                            : NumberOfKey(item.Key));
    }
    return found;
}

bool CSpecItem::ReadFromXrecord(const GcDbXrecord& xrecord) {
    FromRbChain(xrecord.values());
    return !xrecord.values().empty();
}

ValueList CSpecItem::ToRbChain() const {
    return {{kDxfInt16, kVersion}, {kDxfText, Idd},    {kDxfText, Class},   {kDxfText, DbFile},
            {kDxfText, Steel},     {kDxfReal, Length}, {kDxfText, ClassAlt}};
}

void CSpecItem::FromRbChain(const ValueList& chain) {
    const auto text = [&](size_t place) {
        return place < chain.size() && chain[place].code == kDxfText ? chain[place].asText() : std::wstring();
    };
    Idd = text(1);
    Class = text(2);
    DbFile = text(3);
    Steel = text(4);
    if (chain.size() > 5 && chain[5].code == kDxfReal) Length = chain[5].asReal();
    ClassAlt = text(6);
}

std::wstring CSpecItem::StoredKey(std::wstring_view key) {
    return Replace(Replace(Replace(key, L"\\", L"!"), L"/", L"$"), L"*", L"%");
}

std::wstring CSpecItem::NumberOfKey(std::wstring_view storedKey) {
    return Replace(Replace(Replace(storedKey, L"!", L"\\"), L"$", L"/"), L"%", L"*");
}

}  // namespace tabulon
