/*
 * Turns a row's fields into the contents of its block's attributes in two steps. RowAttributeValue
 * picks the value for a tag and touches no drawing object; ApplyAttributeValue then writes that
 * value, its visibility, mass link and alignment. An empty optional means the attribute is to be
 * left alone, which differs from an empty text, which clears it. The same row must be given to
 * both steps, since the unit mass is read from it again on writing.
 */
#include "Tabulon/Rows/Values/AttributeValues.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/NameTemplates.h"

namespace tabulon {
namespace {

// The numbered quantity columns: "КОЛИЧЕСТВО" and the column's number less one.
constexpr int kQuantityTagLength = 10;

AttributeValue Text(std::wstring text) {
    return {.text = std::move(text)};
}
AttributeValue Shown(std::wstring text, bool visible) {
    return {.text = std::move(text), .visible = visible};
}
AttributeValue Direct(std::wstring text) {
    return {.text = std::move(text), .direct = true};
}

// A part of a field of two parts joined by "/"; nothing when the "/" comes first.
std::optional<std::wstring> SlashPart(std::wstring_view text, bool after) {
    // "a/b" gives "a" or "b". Without a slash the second part is an empty text, so its attribute
    // is cleared, while a leading slash leaves both attributes as they are.
    const size_t slash = text.find(L'/');
    if (slash == 0) return std::nullopt;
    if (slash == std::wstring_view::npos) return after ? std::wstring() : std::wstring(text);
    return std::wstring(after ? text.substr(slash + 1) : text.substr(0, slash));
}

// "25+25" is written "25".
std::wstring OutletText(std::wstring side) {
    // The search starts at 1, so a leading plus is not taken for the separator. "25+30" stays
    // whole because its halves differ.
    const size_t plus = side.find(L'+', 1);
    if (plus != std::wstring::npos && side.substr(0, plus) == side.substr(plus + 1)) side.resize(plus);
    return side;
}

// Expects one of the six mesh tags; whatever is not matched by name here is treated as an outlet
// tag. A part that the mesh lacks gives nothing. Outlets "12+12/10+8" put "12" into ВЫПУСКИ1 and
// "10+8" into ВЫПУСКИ2.
std::optional<AttributeValue> MeshValue(std::wstring_view tag, const MeshParts& mesh) {
    if (tag == L"СЕТКА") return mesh.size() >= 1 ? std::optional(Text(mesh[0])) : std::nullopt;
    if (tag == L"РАЗМЕРЫ") return mesh.size() > 2 ? std::optional(Text(mesh[2])) : std::nullopt;
    const bool first = tag.back() == L'1';
    if (tag == L"НАИМЕНОВАНИЕ1" || tag == L"НАИМЕНОВАНИЕ2") {
        if (mesh.size() <= 1) return std::nullopt;
        const auto part = SlashPart(mesh[1], !first);
        return part ? std::optional(Text(*part)) : std::nullopt;
    }
    if (mesh.size() <= 3) return std::nullopt;
    const auto part = SlashPart(mesh[3], !first);
    return part ? std::optional(Text(OutletText(*part))) : std::nullopt;
}

AttributeValue LengthValue(const RowFields& row, int form, const RowValueSettings& settings) {
    if (row.RunningMetres) {
        // Running metres take precedence over a length. The sign of MasL picks the unit: zero or
        // more means metres, a negative value the area unit.
        AttributeValue value = Direct(std::wstring(row.MasL >= 0 ? kRunningMetres : settings.areaUnit));
        value.visible = true;
        value.rightAligned = true;
        return value;
    }
    // A name that holds the length shows it already; the steel structures form has a length column of its own and
    // names its rows by their section only, so there the length always stands in its column.
    if (IsLengthRow(row))
        return Shown(form == kKmdForm ? row.Len : L"L=" + row.Len, form == kKmdForm || !NameHasLengthField(row));
    // Clears the text but leaves the visibility as it was.
    return Direct({});
}

AttributeValue QuantityValue(std::wstring_view quantity, bool after, const RowValueSettings& settings) {
    // The placeholder goes in directly, without the split at the bar or the change of separator.
    if (quantity.empty()) return Direct(settings.emptyQuantity);
    return Text(SplitAtBarLocal(quantity, after));
}

}  // namespace

// The order of the tests matters: exact tags come first, then the "$" prefix, and last the
// numbered quantities, which are recognised by length. КОЛИЧЕСТВОН is longer than ten letters too,
// so it must be matched before that last test.
std::optional<AttributeValue> RowAttributeValue(std::wstring_view tag, const RowFields& row, const MeshParts& mesh,
                                                int form, const RowValueSettings& settings) {
    // A position such as "0.5" is still written, only hidden, so the block keeps it.
    if (tag == L"ПОЗИЦИЯ") return Shown(row.Pos, row.PosVisible && !row.Pos.starts_with(L"0."));
    if (tag == L"ФОРМАТ") return Shown(row.Format, row.FormatVisible);
    if (tag == L"ЗОНА") return Shown(row.Zona, row.ZoneVisible);
    if (tag == L"ОБОЗНАЧЕНИЕ") return Shown(SplitAtBar(row.Oboz, false), row.DesignationVisible);
    if (tag == L"ОБОЗНАЧЕНИЕ2") return Shown(SplitAtBar(row.Oboz, true), row.Designation2Visible);
    if (tag == L"НАИМЕНОВАНИЕ") return Text(ComposeRowName(row));
    if (tag == L"СЕТКА" || tag == L"РАЗМЕРЫ" || tag == L"НАИМЕНОВАНИЕ1" || tag == L"НАИМЕНОВАНИЕ2" ||
        tag == L"ВЫПУСКИ1" || tag == L"ВЫПУСКИ2") {
        return MeshValue(tag, mesh);
    }
    if (tag == L"ДЛИНА") return LengthValue(row, form, settings);
    if (tag == L"МАССА") {
        AttributeValue value = Shown(row.Mas, row.MassVisible);
        // Without a unit mass the old link is removed, so that a reused attribute does not keep
        // the mass of another row.
        value.massLink = row.UnitMass.empty() ? AttributeValue::kRemoveLink : AttributeValue::kWriteLink;
        return value;
    }
    if (tag == L"МАССАВ") return Text(row.MasV);
    if (tag == L"ПРИМЕЧАНИЕ") return Shown(row.Prim, row.NoteVisible);
    if (tag == L"СТАЛЬ") return Text(form == kKmdForm ? CDrawEntity::GetFirstWord(row.Steel) : row.Steel);
    if (tag == L"ГРУППА" || tag == L"РАЗДЕЛ") return Text(row.Razdel);
    if (tag == L"НАЧАЛО") return Text(SplitAtBar(row.Steel, false));
    if (tag == L"КОНЕЦ") return Text(SplitAtBar(row.Steel, true));
    if (tag == L"ПРОФИЛЬ") return Text(form == kKmdForm ? row.Name + L" " + row.NProf : row.Name);
    if (tag == L"FILE") return Direct(row.SourceKind != kFromMaterialBase ? row.FILEIZD : row.FILE);
    if (tag == L"IDD") {
        if (row.SourceKind == kFromMaterialBase) return Direct(row.REC);
        // Outside the material base, the "$" tells other sources from a mesh, whose IZD is written
        // bare.
        return Direct(row.SourceKind == kFromMesh ? row.IZD : L"$" + row.IZD);
    }
    // For an item the attribute keeps the text it has.
    if (tag == L"CLASS") return row.SourceKind == kFromItem ? std::nullopt : std::optional(Direct(row.CLASS));
    if (tag == L"GOST") return Direct(row.GOST);
    if (tag == L"ВСЕГО") {
        // A total of "0" counts as empty and shows the placeholder; its visibility comes from the
        // row either way.
        AttributeValue value = row.Total.empty() || row.Total == L"0" ? Direct(settings.emptyQuantity)
                                                                      : Text(SplitAtBarLocal(row.Total, false));
        value.visible = row.TotalVisible;
        return value;
    }
    if (tag == L"КОЛИЧЕСТВО") return QuantityValue(row.Kol, false, settings);
    if (tag == L"КОЛИЧЕСТВОН") return QuantityValue(row.Kol, true, settings);
    if (tag.starts_with(L'$')) return Direct(GetCalcAttText(tag, row));
    if (tag.size() > kQuantityTagLength) {
        // "КОЛИЧЕСТВО2" gives column 2 and so ExtraKol[1]. Zero, or a number past the end of
        // ExtraKol, gives nothing.
        const int column = ToInt(tag.substr(kQuantityTagLength));
        if (column <= 0 || column > static_cast<int>(row.ExtraKol.size())) return std::nullopt;
        const std::wstring& quantity = row.ExtraKol[column - 1];
        return Text(SplitAtBarLocal(quantity.empty() ? settings.emptyQuantity : quantity, false));
    }
    return std::nullopt;
}

void ApplyAttributeValue(GcDbAttribute& attribute, const AttributeValue& value, const RowFields& row) {
    if (value.direct) {
        // As it stands, even when it looks like a field code.
        attribute.removeField();
        // The plain text is set here only when the hook reports 0.
        if (BlockUtil::SetTextHook(&attribute, value.text) == 0) attribute.edit().text = value.text;
    } else {
        SetTextIfNotField(attribute, value.text);
    }
    if (value.visible) attribute.setInvisible(!*value.visible);
    if (value.massLink == AttributeValue::kRemoveLink) CDrawEntity::RemoveXData(attribute, kQuorinApp);
    // Writes through the object id, which is why the attribute must already be in the drawing.
    if (value.massLink == AttributeValue::kWriteLink) CDrawEntity::SetXDataString(attribute.objectId(), row.UnitMass);
    if (value.rightAligned && attribute.horizontalMode() == kTextFit) {
        // A fitted text spans two points. Its position is moved to the far one before the mode
        // changes, so the text ends where the box ended.
        attribute.setPosition(attribute.alignmentPoint());
        attribute.setHorizontalMode(kTextRight);
    }
}

}  // namespace tabulon
