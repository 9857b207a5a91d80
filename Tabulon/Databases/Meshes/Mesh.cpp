/*
 * Turns a mesh into the texts that a row keeps and back, and works out how many bars each
 * direction takes and what they weigh. ParseRecord takes the record and its companion texts apart,
 * CalcBars serves both directions with the roles of bars and sides swapped, and MakeRecord writes
 * the layout that ParseRecord reads. The calculation needs unit masses and sizes in place first,
 * and the total needs both directions calculated, since each adds the other's mass text to its
 * own.
 */
#include "Tabulon/Databases/Meshes/Mesh.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr double kMillimetresPerCentimetre = 10;
constexpr double kCentimetresPerMetre = 100;
constexpr double kLargestSpan = 1e9;  // millimetres; keeps the count an int

// A separator counts only behind the first character.
std::optional<std::pair<std::wstring, std::wstring>> Cut(std::wstring_view text, wchar_t separator) {
    const int place = Find(text, separator);
    if (place < 1) return std::nullopt;
    return std::pair(Left(text, place), Mid(text, place + 1));
}

// Four fields are base, class, standard and unit mass; three are the same without the standard.
// With two only the base is taken, and a text that has no "|" behind its first character changes
// nothing.
void ParseDescription(std::wstring_view description, MeshBars& bars) {
    if (!Cut(description, L'|')) return;
    const std::vector<std::wstring> fields = Split(description, L'|');
    bars.base = fields[0];
    if (fields.size() < 3) return;
    bars.className = fields[1];
    const bool hasStandard = fields.size() > 3;
    if (hasStandard) bars.standard = fields[2];
    bars.unitMass = ToDouble(fields[hasStandard ? 3 : 2]);
}

void ParseCompanionTexts(const MeshTexts& texts, MeshBars& longBars, MeshBars& crossBars) {
    if (const auto descriptions = Cut(texts.bars, L'$')) {
        ParseDescription(descriptions->first, longBars);
        ParseDescription(descriptions->second, crossBars);
    }
    const auto standards = Cut(texts.standards, L'|');
    // Used only when neither direction has a standard yet, so those of the descriptions go first.
    if (standards && longBars.standard.empty() && crossBars.standard.empty()) {
        longBars.standard = standards->first;
        crossBars.standard = standards->second;
    }
    if (const auto masses = Cut(texts.masses, L'|')) {
        longBars.mass = masses->first;
        crossBars.mass = masses->second;
    }
}

// The last dash is the border, because class names have dashes too: "4Вр-I-200(50)" gives the text
// "4Вр-I-", the pitch 200 and the remainder "(50)".
void ParseSpacing(std::wstring_view text, MeshBars& bars) {
    const int dash = ReverseFind(text, L'-');
    if (dash < 1) return;
    bars.text = Left(text, dash + 1);
    const std::wstring spacing = Mid(text, dash + 1);
    bars.pitch = ToInt(spacing);
    const int bracket = Find(spacing, L'(');
    bars.remainder = bracket > 0 ? Mid(spacing, bracket) : L"";
}

// A single number stands for both ends.
void ParseOutlets(std::wstring_view text, MeshBars& bars) {
    const auto outlets = Cut(text, L'+');
    bars.firstOutlet = ToInt(text);
    bars.secondOutlet = outlets ? ToInt(outlets->second) : bars.firstOutlet;
}

std::wstring SpacingText(const MeshBars& bars) {
    return Format(L"%s%d%s", bars.text, bars.pitch, bars.remainder);
}

std::wstring DescriptionText(const MeshBars& bars) {
    // The unit mass is kept to four decimals, so a reloaded mesh calculates with the rounded
    // value.
    return Format(L"%s|%s|%s|%0.4f", bars.base, bars.className, bars.standard, bars.unitMass);
}

// Spreads `bars`, each `barLength` long, over the `side` of the mesh along which the `other` bars run.
std::optional<int> CalcBars(MeshBars& bars, const MeshBars& other, double side, double barLength,
                            std::wstring& meshMass) {
    // The bars are spread between the outlets of the crossing ones: 105 cm with outlets of 25 and
    // 25 leave 1050 - 50 = 1000 mm. Rounding keeps a product just under a whole millimetre from
    // losing one in the cast below.
    const double room = std::round(side * kMillimetresPerCentimetre) - other.firstOutlet - other.secondOutlet;
    if (bars.pitch <= 0 || room < 0 || room > kLargestSpan || barLength <= 0) return std::nullopt;

    const int span = static_cast<int>(room);
    const int remainder = span % bars.pitch;
    // Bars stand at both ends, so 1000 mm at a pitch of 100 take 10 + 1 = 11. A leftover adds a
    // last, narrower pitch with its own bar: 1050 mm take 10 + 2 = 12, with the remainder "(50)".
    const int count = span / bars.pitch + (remainder == 0 ? 1 : 2);
    const double mass = bars.unitMass * barLength / kCentimetresPerMetre * count;
    bars.remainder = remainder == 0 ? L"" : Format(L"(%d)", remainder);
    bars.mass = NumberToText(mass, kComputedMass);
    meshMass = NumberToText(mass + SystemUtil::TextToDouble(other.mass), kComputedMass);
    return count;
}

}  // namespace

int MeshBars::Diameter() const {
    return ToInt(GetLeadingDigits(text));
}

bool Mesh::ParseRecord(const MeshTexts& texts) {
    const std::vector<std::wstring> fields = Split(texts.record, L'|');
    if (fields.size() < 2) return false;
    // The companion texts are taken from two fields on, so bars and masses can change although the
    // result is false.
    ParseCompanionTexts(texts, longBars, crossBars);
    if (fields.size() != 4) return false;

    meshClass = fields[0];
    if (const auto spacings = Cut(fields[1], L'/')) {
        ParseSpacing(spacings->first, longBars);
        ParseSpacing(spacings->second, crossBars);
    }
    if (const auto sizes = Cut(fields[2], gMeshSizeSeparator)) {
        width = SystemUtil::TextToDouble(sizes->first);
        length = SystemUtil::TextToDouble(sizes->second);
    }
    if (const auto outlets = Cut(fields[3], L'/')) {
        ParseOutlets(outlets->first, longBars);
        ParseOutlets(outlets->second, crossBars);
    }
    return true;
}

MeshTexts Mesh::MakeRecord() const {
    const std::wstring sizes = SystemUtil::DoubleToText(width) + gMeshSizeSeparator + SystemUtil::DoubleToText(length);
    return {
        .record = Format(L"%s|%s/%s|%s|%d+%d/%d+%d", meshClass, SpacingText(longBars), SpacingText(crossBars), sizes,
                         longBars.firstOutlet, longBars.secondOutlet, crossBars.firstOutlet, crossBars.secondOutlet),
        .bars = DescriptionText(longBars) + L"$" + DescriptionText(crossBars),
        .standards = longBars.standard + L"|" + crossBars.standard,
        .masses = longBars.mass + L"|" + crossBars.mass};
}

std::optional<int> Mesh::CalcLongBars() {
    return CalcBars(longBars, crossBars, width, length, mass);
}

std::optional<int> Mesh::CalcCrossBars() {
    return CalcBars(crossBars, longBars, length, width, mass);
}

// Stops at the first gap, so the user gets one message at a time.
bool Mesh::CheckRebarData() const {
    const auto require = [](const std::wstring& value, std::wstring_view complaint) {
        if (value.empty()) MessageBox(complaint);
        return !value.empty();
    };
    return require(crossBars.standard, L"Не опеделен ГОСТ поперечной арматуры. Отредактируйте сетку.") &&
           require(longBars.standard, L"Не опеделен ГОСТ продольной арматуры. Отредактируйте сетку.") &&
           require(longBars.mass, L"Не расчитана масса продольной арматуры. Отредактируйте сетку.") &&
           require(crossBars.mass, L"Не расчитана масса поперечной арматуры. Отредактируйте сетку.");
}

// With the class "A-III", "12A-III-" loses its last dash and then the length of the class from its
// end, leaving "12". When the class is not found behind the first character, the leading digits
// are the answer.
std::wstring GetElementText(std::wstring_view barText, std::wstring_view className) {
    const std::wstring text = TrimRight(barText, L"-");
    if (!className.empty() && Find(text, className) > 0) return Left(text, Length(text) - Length(className));
    return GetLeadingDigits(text);
}

std::wstring GetLeadingDigits(std::wstring_view text) {
    return std::wstring(text.substr(0, text.find_first_not_of(L"0123456789")));
}

}  // namespace tabulon
