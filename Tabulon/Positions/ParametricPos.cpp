#include "Tabulon/Positions/ParametricPos.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

// A pitch below the smallest one is taken for a missing one.
constexpr int kSmallestPitch = 10;
constexpr int kUsualPitch = 100;

double Rounded(double value) {
    return std::trunc(value + 0.5);
}

// The first of the dynamic properties that the block has, else the text of an attribute. A property's value is the
// block's own number, with a point; an attribute is typed, perhaps with a decimal comma.
double Size(const AttRec& mark, std::initializer_list<const wchar_t*> properties, const std::wstring& attribute) {
    for (const wchar_t* name : properties) {
        if (const std::wstring value = BlockUtil::GetDynBlockPropertyValue(mark.RefId, name); !value.empty())
            return ToDouble(value);
    }
    return SystemUtil::TextToDouble(attribute);
}

double ScaleOf(const AttRec& mark) {
    return std::max(SystemUtil::TextToDouble(mark.Scale), 1.0);
}

// From the attribute of the pitch, else from "12 (200)" or "12 /200", else from the last word of the lower text.
int Pitch(const AttRec& mark) {
    std::wstring text = mark.Step;
    if (text.empty()) {
        const std::wstring qualifier = After(mark.Pos, L" ");
        const bool isInUpperText = qualifier.starts_with(L'(') || qualifier.starts_with(L'/');
        text = isInUpperText ? qualifier.substr(1) : Mid(mark.LowerText, ReverseFind(mark.LowerText, L' ') + 1);
    }
    return ToInt(text) < kSmallestPitch ? kUsualPitch : ToInt(text);
}

double BarLength(const AttRec& mark, double width) {
    const double anchors =
        Size(mark, {L"Анкер1", L"Отгиб1"}, mark.Outlet1) + Size(mark, {L"Анкер2", L"Отгиб2"}, mark.Outlet2);
    const double drawn = std::trunc(std::trunc(width + anchors) - Size(mark, {L"Смещение"}, mark.Dimensions));
    const double length = std::trunc(drawn * ScaleOf(mark));
    return mark.MassTotal.empty() ? length : std::trunc(SystemUtil::ApplyFormula(mark.MassTotal, length));
}

double BarCount(const AttRec& mark, const std::wstring& spread) {
    double count = mark.Kol.empty() || mark.Kol == kRunningMetres ? 1 : ToInt(mark.Kol);
    if (!spread.empty()) count = Rounded(std::trunc(Rounded(ToDouble(spread)) * ScaleOf(mark)) / Pitch(mark)) + 1;
    return mark.Mesh.empty() ? count : Rounded(SystemUtil::ApplyFormula(mark.Mesh, count));
}

// The upper text with the automatic number for the new length. A mark that keeps its element in an item record gets
// a record under that number too.
std::wstring Renumbered(const AttRec& mark, double length) {
    const AutoPosSettings settings = LoadAutoPosSettings();
    const std::wstring lengthText = FormatTakenLength(length, settings);
    std::wstring number = MakePosRecordKey(mark.Idd, lengthText, settings);
    if (mark.Idd.empty()) {
        auto item = CSpecItem::ReadByKey(SplitPosNumber(mark.Pos).number, mark.KonstrNumber);
        if (!item) return mark.PosRaw;
        if (item->Length > 0) item->Length = length;
        item->Key = number = MakePosRecordKey(item->Idd, lengthText, settings);
        item->Write(mark.KonstrNumber);
    }
    return ComposePosText(number, mark.Pos, settings.separator, settings.pitchInBrackets ? mark.Step : L"", false);
}

}  // namespace

bool UpdatePosFromBlockParams(GcDbObjectId id) {
    const double width = Rounded(ToDouble(BlockUtil::GetDynBlockPropertyValue(id, L"Ширина")));
    const auto mark = width >= 1 ? ReadPosRecord(id) : std::nullopt;
    if (!mark) return false;
    const auto write = [id](std::wstring_view tag, std::wstring_view value) {
        BlockUtil::SetAttributeValue(id, tag, value, true);
    };

    const std::wstring spread = BlockUtil::GetDynBlockPropertyValue(id, L"Длина");
    const double length = BarLength(*mark, width);
    const double count = BarCount(*mark, spread);
    if (mark->AutoNumber) write(L"ПОЗИЦИЯ", Renumbered(*mark, length));
    write(L"ДЛИНА", SystemUtil::DoubleToText(length));
    write(L"ВСЕГО", SystemUtil::DoubleToText(count * length * 0.001));
    if (spread.empty()) return true;

    const std::wstring countText = SystemUtil::DoubleToText(count);
    write(L"КОЛИЧЕСТВО", countText);
    if (const std::wstring lower = FormatKolText(countText, mark->XDataCode, gMassPrecision.comma); !lower.empty())
        write(L"НТЕКСТ", lower);
    return true;
}

}  // namespace tabulon
