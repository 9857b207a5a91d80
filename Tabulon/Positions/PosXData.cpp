#include "Tabulon/Positions/PosXData.h"

#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

// Places in the chain, which begins with the name of the application.
enum Item : size_t { kCode = 1, kKonstr, kLength, kAutoNumber, kColorFlags, kLengthSource, kGroup };

ValueList ToChain(const PosXData& data) {
    return {{kDxfRegAppName, kQuorinApp},
            {kDxfXdInteger32, data.code},
            {kDxfXdInteger32, data.konstrNumber},
            {kDxfXdAsciiString, data.length},
            {kDxfXdInteger32, data.autoNumber},
            {kDxfXdInteger32, data.colorFlags},
            {kDxfXdAsciiString, data.lengthSourceHandle},
            {kDxfXdInteger32, data.groupNumber}};
}

// Sets one number, supplying the missing items before it and leaving all others as they are.
bool SetNumber(GcDbObjectId id, Item item, int number) {
    ValueList chain = CDrawEntity::GetXData(id);
    const ValueList blank = ToChain({});
    while (chain.size() <= item) chain.push_back(blank[chain.size()]);
    if (chain[item].code != kDxfXdInteger32) return false;
    chain[item] = {kDxfXdInteger32, number};
    return CDrawEntity::SetXData(id, std::move(chain));
}

void CopyItemRecord(GcDbObjectId positionId, int fromKonstr, int toKonstr) {
    const auto position = ReadPosRecord(positionId);
    if (!position) return;
    const std::wstring key = SplitPosNumber(position->Pos).number;
    if (CSpecItem::ReadByKey(key, toKonstr)) return;
    if (auto item = CSpecItem::ReadByKey(key, fromKonstr, false)) item->Write(toKonstr);
}

bool PassesFilter(GcDbObjectId id, std::wstring_view filter) {
    if (filter.empty()) return true;
    const auto position = ReadPosRecord(id);
    if (!position) return false;
    if (filter == kWithoutQuantity) return SystemUtil::TextToDouble(position->Kol) == 0;
    if (filter == kWithQuantity) return SystemUtil::TextToDouble(position->Kol) != 0;
    return SplitPosNumber(position->Pos).number == filter;
}

}  // namespace

void SetUpdatableMark(int code, GcDbObjectId id) {
    if (code != 0)
        CDrawEntity::SetXDataTypeCode(id, code, kFieldApp);
    else
        CDrawEntity::RemoveXDataById(id, kFieldApp);
}

PosXData PosXData::Read(GcDbObjectId id) {
    const ValueList chain = CDrawEntity::GetXData(id);
    const auto has = [&](Item item, int code) { return item < chain.size() && chain[item].code == code; };
    const auto number = [&](Item item) { return has(item, kDxfXdInteger32) ? chain[item].asInt() : 0; };
    const auto text = [&](Item item) { return has(item, kDxfXdAsciiString) ? chain[item].asText() : std::wstring(); };
    return {number(kCode),       number(kKonstr),     text(kLength), number(kAutoNumber),
            number(kColorFlags), text(kLengthSource), number(kGroup)};
}

bool PosXData::Write(GcDbObjectId id) const {
    return CDrawEntity::SetXData(id, ToChain(*this));
}

bool AddRequiredXDataToSpecAndPos(GcDbObjectId id, int code, int konstrNumber) {
    LogInfo("CDialogMain::AddRequiredXDataToSpecAndPos");
    ValueList chain = ToChain({code, konstrNumber});
    chain.resize(kKonstr + 1);
    return CDrawEntity::SetXData(id, std::move(chain));
}

int GetPosKonstr(GcDbObjectId id) {
    return PosXData::Read(id).konstrNumber;
}

int GetPosGroup(GcDbObjectId id) {
    return PosXData::Read(id).groupNumber;
}

void SetPosKonstr(GcDbObjectId id, int number) {
    const QnAxDocLock lock;
    if (!lock) return;
    const bool hadData = !CDrawEntity::GetXData(id).empty();
    const int previous = GetPosKonstr(id);
    if (SetNumber(id, kKonstr, number) && hadData) CopyItemRecord(id, previous, number);
}

void SetPosGroup(GcDbObjectId id, int number) {
    if (const QnAxDocLock lock; lock) SetNumber(id, kGroup, number);
}

GcDbObjectIdArray SelectPosOfKonstr(int number, Gathering kind, std::wstring_view filter) {
    GcDbObjectIdArray ids = gcedSSGetAll({{kDxfStart, L"INSERT"}});
    std::erase_if(ids, [&](GcDbObjectId id) {
        const int own = kind == Gathering::kKonstr ? GetPosKonstr(id) : GetPosGroup(id);
        return own != number || !CDrawEntity::IsPosBlock(id) || !PassesFilter(id, filter);
    });
    return ids;
}

bool KonstrHasNoPositions(int number, GcDbObjectIdArray* ids) {
    const GcDbObjectIdArray found = SelectPosOfKonstr(number);
    if (ids) ids->insert(ids->end(), found.begin(), found.end());
    return found.empty();
}

}  // namespace tabulon
