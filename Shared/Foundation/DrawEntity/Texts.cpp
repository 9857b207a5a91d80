// CDrawEntity: setting and measuring texts, and field codes.
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Text/TextStyle.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

// The comparison in SetFieldCode is strict, so version 16 itself gets no fields.
constexpr double kLastVersionWithoutFields = 16;

}  // namespace

// Rotation and slant come in degrees and are stored in radians. The order matters: the style is
// set before it is read back for the defaults, and the modes before the alignment is tested.
void CDrawEntity::SetTextProperties(GcDbText& text, const GcGePoint3d& position, std::wstring_view string,
                                    const TextProperties& properties) {
    text.setPosition(position);
    text.setTextString(std::wstring(string));
    text.setTextStyle(ResolveTextStyleId(properties.styleId));
    text.setHeight(properties.height);
    text.setRotation(CDrawEntity::DegToRad(properties.rotation));
    // A mode out of range becomes the nearest valid one, so the cast cannot produce a value
    // outside the enumeration.
    text.setHorizontalMode(static_cast<TextHorzMode>(std::clamp<int>(properties.horizontalMode, kTextLeft, kTextFit)));
    text.setVerticalMode(static_cast<TextVertMode>(std::clamp<int>(properties.verticalMode, kTextBase, kTextTop)));
    // A text with any other alignment is placed by its alignment point, and its position is
    // derived from that. This is why the point has to be set as well.
    if (!text.isDefaultAlignment()) text.setAlignmentPoint(position);

    const TextStyleInfo style = GetTextStyleData(text.textStyle()).value_or(TextStyleInfo{});
    // Both markers lead to the style's value. A negative slant is a real one and is kept unless it
    // equals a marker, whereas any negative width factor falls back on the style.
    const bool hasOblique = properties.oblique != kNotSet && properties.oblique != kFromTextStyle;
    const bool hasWidthFactor = properties.widthFactor != kNotSet && properties.widthFactor >= 0;
    text.setOblique(CDrawEntity::DegToRad(hasOblique ? properties.oblique : style.oblique));
    text.setWidthFactor(hasWidthFactor ? properties.widthFactor : style.widthFactor);
}

// Only the width is measured; the second coordinate is the given height. A slant outside 0 to 2
// pi, or a width factor that is not positive or is kNotSet, leaves the style's own value in force.
GcGePoint2d CDrawEntity::GetTextExtents(std::wstring_view text, GcDbObjectId styleId, double height,
                                        double obliqueRadians, double widthFactor, bool penUps) {
    GcGiTextStyle style = GcGiTextStyle::fromRecord(ResolveTextStyleId(styleId));
    style.textSize = height;
    if (obliqueRadians >= 0 && obliqueRadians < kTwoPi) style.obliquingAngle = obliqueRadians;
    if (widthFactor > 0 && widthFactor != kNotSet) style.xScale = widthFactor;
    return {style.extents(text, penUps).x, height};
}

// Measures with the text's own settings. As in GetTextExtents, y is the nominal height and not
// that of the drawn letters.
GcGePoint2d CDrawEntity::GetTextExtentsOfText(const GcDbText& text) {
    return {text.giTextStyle().extents(text.textString()).x, text.height()};
}

GcGePoint2d CDrawEntity::GetTextExtentsById(GcDbObjectId textId) {
    const auto* text = Peek<GcDbText>(textId);
    return text ? GetTextExtentsOfText(*text) : GcGePoint2d();
}

// 0 means that the id does not lead to a text.
double CDrawEntity::GetTextWidthFactor(GcDbObjectId textId) {
    const auto* text = Peek<GcDbText>(textId);
    return text ? text->widthFactor() : 0;
}

void CDrawEntity::FitTextWidth(GcDbObjectId textId, double width) {
    auto text = Open<GcDbText>(textId, kForWrite);
    if (!text) return;
    const double drawn = GetTextExtentsOfText(*text).x;
    // Also keeps an empty text, whose width is 0, from becoming a divisor.
    if (drawn <= 0 || width >= drawn) return;
    if (const double factor = width / drawn * text->widthFactor(); factor < 1) text->setWidthFactor(factor);
}

std::wstring CDrawEntity::GetTextString(const GcDbText& text) {
    return text.textString();
}

std::wstring CDrawEntity::GetMTextContents(const GcDbMText& mtext) {
    return mtext.contents();
}

// The text is tried as a field code first. If it is none, or the field is not accepted, it goes in
// as plain text, but only into a GcDbText; other holders then stay as they are.
void CDrawEntity::SetTextById(std::wstring_view text, GcDbObjectId id) {
    auto holder = Open<GcDbFieldHolder>(id, kForWrite);
    if (holder && !SetFieldCode(text, *holder) && holder->isKindOf<GcDbText>()) holder->setHeldText(std::wstring(text));
}

// True means that the object was written, false that it could not be opened or needed no change.
bool CDrawEntity::SetTextOfObject(GcDbObjectId id, std::wstring_view text, bool onlyWhenChanged,
                                  std::wstring_view fieldText) {
    auto holder = Open<GcDbFieldHolder>(id, kForWrite);
    if (!holder) return false;
    // A text that should carry a field but has none is rewritten even when its wording is already
    // right; otherwise `onlyWhenChanged` would keep the field from ever being added.
    const bool lacksItsField = holder->isKindOf<GcDbText>() && !fieldText.empty() && !holder->hasFields();
    if (onlyWhenChanged && !lacksItsField && holder->heldText() == text) return false;
    // The plain text goes in first, so it is what remains when SetFieldCode declines the field
    // text, for instance because that is empty.
    holder->setHeldText(std::wstring(text));
    SetFieldCode(fieldText, *holder);
    return true;
}

bool CDrawEntity::SetTextByHandle(std::wstring_view handle, std::wstring_view text) {
    return SetTextOfObject(HandleTextToId(handle), text);
}

// Explodes the entity and joins the texts among its parts, in the order in which they come. A part
// that is an MText is exploded in turn by a recursive call.
std::wstring CDrawEntity::GetExplodedText(const GcDbEntity& entity, bool lineFeeds) {
    std::wstring result;
    std::optional<double> previousY;
    for (const auto& part : entity.explode()) {
        if (const auto* text = part->as<GcDbText>(); text && !GetTextString(*text).empty()) {
            const double y = gcedTrans(text->position(), kWcs, kUcs).y;
            // Pieces of one line share their y in the user's coordinate system, so a new line
            // starts only where y drops by more than the tolerance. Pieces "A", "B", "C" at y 10,
            // 10 and 5 give "AB" and "C" on two lines.
            if (lineFeeds && previousY && y < *previousY - kGeTolerance) result += L'\n';
            result += StripUnderlineCodes(GetTextString(*text));
            previousY = y;
        } else if (part->isKindOf<GcDbMText>()) {
            if (lineFeeds && !result.empty()) result += L'\n';
            // Lines inside an MText are kept apart even when the caller wants no line feeds
            // between the outer parts.
            result += GetExplodedText(*part, true);
        }
    }
    return result;
}

bool CDrawEntity::HasFieldCode(std::wstring_view text) {
    const int opening = Find(text, L"%<");
    // The end mark is sought from the opening one onwards, so a text with ">%" only before "%<"
    // has no field code.
    return opening >= 0 && Find(text, L">%", opening) >= 0;
}

// False in every case where no field was set, which lets callers fall back on plain text.
bool CDrawEntity::SetFieldCode(std::wstring_view text, GcDbObject& object) {
    auto* holder = object.as<GcDbFieldHolder>();
    return holder && HasFieldCode(text) && GetAcadVer() > kLastVersionWithoutFields && holder->setFieldCode(text);
}

// Format turns "%%" into "%", so id 123 gives "%<\AcObjProp Object(%<\_ObjId 123>%).TextString>%":
// a field that shows the text of that object. A null id gives an empty text.
std::wstring CDrawEntity::MakeTextFieldCode(GcDbObjectId id) {
    return id ? Format(L"%%<\\AcObjProp Object(%%<\\_ObjId %d>%%).TextString>%%", id.asInt64()) : L"";
}
