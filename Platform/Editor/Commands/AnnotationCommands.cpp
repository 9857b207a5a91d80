// Texts, dimensions, leaders and tables.
#include <map>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/Drag.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"

namespace commands {
namespace {

constexpr double kLinePitch = 5.0 / 3;  // in text heights

// In the current style and size.
TextData CurrentTextData() {
    const auto* style = Peek<GcDbTextStyleTableRecord>(Drawing().textstyle());
    TextData text;
    // A style with a size above zero fixes the height. Otherwise the last height given is used,
    // which AskTextPlacement keeps in TEXTSIZE.
    text.height = style->textSize() > 0 ? style->textSize() : gcedGetVarReal(L"TEXTSIZE");
    text.widthFactor = style->xScale();
    text.oblique = style->obliquingAngle();
    return text;
}

// The answer comes back as the keyword after the underscore, whichever language was typed. Each of
// those words must therefore be a key of kModes, or at() throws. The two halves of the keyword
// list must also stay in the same order, since the words are paired by position.
bool AskJustification(TextData& text) {
    static const std::map<std::wstring, std::pair<TextHorzMode, TextVertMode>> kModes = {
        {L"Left", {kTextLeft, kTextBase}},    {L"Center", {kTextCenter, kTextBase}},
        {L"Right", {kTextRight, kTextBase}},  {L"Middle", {kTextMid, kTextBase}},
        {L"TL", {kTextLeft, kTextTop}},       {L"TC", {kTextCenter, kTextTop}},
        {L"TR", {kTextRight, kTextTop}},      {L"ML", {kTextLeft, kTextVertMid}},
        {L"MC", {kTextCenter, kTextVertMid}}, {L"MR", {kTextRight, kTextVertMid}},
        {L"BL", {kTextLeft, kTextBottom}},    {L"BC", {kTextCenter, kTextBottom}},
        {L"BR", {kTextRight, kTextBottom}}};
    const auto mode = gcedGetKword(L"\nВыравнивание [Лево/Центр/Право/Середина/ВЛ/ВЦ/ВП/СЛ/СЦ/СП/НЛ/НЦ/НП]: ",
                                   {.keywords = L"Лево Центр Право Середина ВЛ ВЦ ВП СЛ СЦ СП НЛ НЦ НП _Left Center "
                                                L"Right Middle TL TC TR ML MC MR BL BC BR",
                                    .allowEnter = false});
    if (mode) std::tie(text.horizontalMode, text.verticalMode) = kModes.at(*mode);
    return mode.status == RTNORM;
}

// The height is not asked for when the style fixes it.
std::optional<TextData> AskTextPlacement() {
    TextData text = CurrentTextData();
    auto point =
        gcedGetPoint(L"\nНачальная точка текста или [Выравнивание]: ", {}, {.keywords = L"Выравнивание _Justify"});
    // The keyword leads to the justification and then to a second request for the point, this time
    // without keywords.
    if (point.status == RTKWORD && AskJustification(text)) point = gcedGetPoint(L"\nТочка выравнивания: ");
    if (!point) return std::nullopt;
    // Both points get the same answer, so that it holds for whichever justification was chosen.
    // Text moves them on together for the same reason.
    text.position = text.alignmentPoint = *point;

    if (Peek<GcDbTextStyleTableRecord>(Drawing().textstyle())->textSize() <= 0) {
        const auto height = AskLength(L"\nВысота", text.height, *point);
        if (!height) return std::nullopt;
        text.height = *height;
        // Becomes the default of the next text, through CurrentTextData.
        gcedSetVar(L"TEXTSIZE", *height);
    }
    const auto rotation = AskAngle(L"\nУгол поворота текста", 0, *point);
    if (!rotation) return std::nullopt;
    text.rotation = *rotation;
    return text;
}

// A person goes on with line after line until an empty one; a program gives one line.
void Text() {
    auto text = AskTextPlacement();
    if (!text) return;
    do {
        // A cancelled prompt counts as an empty line: the command ends, and the lines added before
        // it stay.
        text->text = AskText(L"\nТекст", L"").value_or(L"");
        if (text->text.empty()) return;
        // Each line is an entity of its own, made from a copy; the original serves as the pattern
        // for the next line.
        AddFromUcs(std::make_unique<GcDbText>(*text));
        // One line pitch at right angles to the writing. With height 3 and rotation 0 the next
        // line starts 5 units straight down.
        text->position = text->alignmentPoint =
            text->position.polar(text->rotation - kHalfPi, text->height * kLinePitch);
    } while (!IsCommandFed());
}

using DimensionMaker = std::unique_ptr<GcDbDimension> (*)(const GcGePoint3d& first, const GcGePoint3d& second,
                                                          const GcGePoint3d& onLine);

// Vertical when the dimension line is pulled out sideways further than up or down.
std::unique_ptr<GcDbDimension> MakeLinear(const GcGePoint3d& first, const GcGePoint3d& second,
                                          const GcGePoint3d& onLine) {
    // Compares how far the dimension line lies outside the span of the two points in each
    // direction. For (0,0) and (10,4) the centre is (5,2). A line at (12,3) is pulled by (7,1): 7
    // - 5 = 2 is more than 1 - 2 = -1, so it is vertical. At (6,8) the pull is (1,6): 1 - 5 = -4
    // is less than 6 - 2 = 4, so it is horizontal.
    const GcGeExtents span(first, second);
    const GcGeVector3d pull = onLine - span.center();
    const bool sideways = std::abs(pull.x) - span.width() / 2 > std::abs(pull.y) - span.height() / 2;
    // Points one above the other are measured vertically wherever the line is put, and level
    // points horizontally, since the other direction would measure zero.
    const bool vertical = span.width() < kGeTolerance || (sideways && span.height() > kGeTolerance);
    return GcDbDimension::rotated(vertical ? kHalfPi : 0, first, second, onLine);
}

void Dimension(DimensionMaker make) {
    const auto first = gcedGetPoint(L"\nНачало первой выносной линии: ");
    if (!first) return;
    const auto second = gcedGetPoint(L"\nНачало второй выносной линии: ", *first);
    if (!second) return;
    // The same builder serves the preview and the final entity, so what is added is what was last
    // shown. It works in UCS coordinates; AddFromUcs converts the result.
    const auto build = [&](const GcGePoint3d& onLine) { return make(*first, *second, onLine); };
    const auto onLine = DragPoint(L"\nПоложение размерной линии: ", {}, PreviewEntity(build));
    if (onLine) AddFromUcs(build(*onLine));
}

std::unique_ptr<GcDbLeader> MakeLeader(const GcGePoint3dArray& points) {
    auto leader = std::make_unique<GcDbLeader>();
    for (const GcGePoint3d& point : points) leader->appendVertex(point);
    return leader;
}

// The text stands on a shelf that continues the leader.
void Leader() {
    const auto tip = gcedGetPoint(L"\nНачало выноски: ");
    auto points = tip ? DragPath(*tip, L"\nСледующая точка или <текст>: ", MakeLeader) : std::nullopt;
    // Enter at the first prompt ends the path with the tip alone, which makes no leader. The check
    // also guarantees the last-but-one point that is read below.
    if (!points || points->size() < 2) return;
    const auto note = AskText(L"\nТекст выноски", L"");
    // Esc here drops the whole leader, while an empty note draws it without text or shelf.
    if (!note) return;
    if (!note->empty()) {
        auto text = std::make_unique<GcDbText>(CurrentTextData());
        text->setTextString(*note);
        // The text is not in the drawing yet, so it is given the drawing's defaults before it is
        // measured.
        text->setDatabaseDefaults(Drawing());
        const double gap = text->height() / 3;
        // The width of the text plus a gap at either end. With height 3 the gap is 1, and a text
        // 20 wide gets a shelf of 22. A text without extents counts as zero wide.
        const double shelf = text->geomExtents().value_or(GcGeExtents()).width() + 2 * gap;
        const GcGePoint3d knee = points->back();
        // The shelf goes on in the direction of the last segment; after an upright segment it goes
        // to the right.
        const bool toLeft = knee.x < (*points)[points->size() - 2].x;
        points->push_back(knee + GcGeVector3d(toLeft ? -shelf : shelf, 0));
        // The text starts at the left end of the shelf, which is the new end point when the shelf
        // runs to the left and the knee otherwise.
        text->setPosition((toLeft ? points->back() : knee) + GcGeVector3d(gap, gap));
        AddFromUcs(std::move(text));
    }
    AddFromUcs(MakeLeader(*points));
}

// Asks until the number is from 1 to 1000. Enter gives the default, which passes through the same
// check; Esc gives nothing.
std::optional<int> AskCount(std::wstring_view question, int byDefault) {
    constexpr int kMaxCount = 1000;
    for (;;) {
        const auto count = ValueOrDefault(gcedGetInt(Format(L"%s <%d>: ", question, byDefault)), byDefault);
        if (!count || (*count >= 1 && *count <= kMaxCount)) return count;
        gcutPrint(Format(L"\nТребуется число от 1 до %d.", kMaxCount));
    }
}

// Layer zero and the by-block properties let the lines take on the layer, linetype, colour and
// weight of the reference that shows the grid.
void AddRule(GcDbBlockTableRecord& grid, const GcGePoint3d& from, const GcGeVector3d& along) {
    const auto rule = grid.appendEntity(std::make_unique<GcDbLine>(from, from + along));
    rule->setLayer(Drawing().layerZero());
    rule->setLinetype(Drawing().byBlockLinetype());
    rule->setColorIndex(kColorByBlock);
    rule->setLineWeight(kLineWeightByBlock);
}

// An empty grid, as an anonymous block.
void Table() {
    const auto columns = AskCount(L"\nЧисло столбцов", 3);
    const auto rows = columns ? AskCount(L"\nЧисло строк", 3) : std::nullopt;
    if (!rows) return;
    const auto corner = gcedGetPoint(L"\nУгол таблицы: ");
    const auto opposite = corner ? gcedGetCorner(L"\nПротивоположный угол: ", *corner) : corner;
    if (!opposite) return;

    // Either component may be negative, when the second corner lies to the left of or below the
    // first; the rules then run that way from the first corner.
    const GcGeVector3d size = *opposite - *corner;
    // Created only after the last question, so that a cancelled command leaves no empty block
    // behind.
    const auto grid = Drawing().blockTable().add(kAnonymousBlockName);
    // One rule more than there are columns, to close the grid: 3 columns over a width of 9 give
    // rules at 0, 3, 6 and 9. Multiplying before dividing keeps the division out of whole numbers.
    for (int i = 0; i <= *columns; ++i) AddRule(*grid, {size.x * i / *columns, 0}, {0, size.y});
    for (int i = 0; i <= *rows; ++i) AddRule(*grid, {0, size.y * i / *rows}, {size.x, 0});
    // The grid is drawn from its own origin, so the reference at the first corner puts it in
    // place, and only the reference needs converting from the UCS.
    AddFromUcs(std::make_unique<GcDbBlockReference>(*corner, grid.id()));
}

}  // namespace

CommandTable AnnotationCommands() {
    // A table entry holds a plain function pointer, so the two dimension commands pass their maker
    // through lambdas without captures.
    return {
        {L"TEXT", Text},
        {L"DIMLINEAR", [] { Dimension(MakeLinear); }},
        {L"DIMALIGNED", [] { Dimension(GcDbDimension::aligned); }},
        {L"LEADER", Leader},
        {L"TABLE", Table},
    };
}

}  // namespace commands
