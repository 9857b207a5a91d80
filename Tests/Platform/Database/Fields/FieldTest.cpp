/*
 * Checks texts that contain field codes: setting such a text parses and evaluates it, the object
 * then shows the value, and the code can be read back unchanged. Two helpers build the codes from
 * object ids and formulas, and the fixture reads and writes texts, paragraphs and attributes
 * through their common field holder interface. After a source object changes, a shown value stays
 * old until gcdbEvaluateFields is called on the object or the database, so the tests must call it
 * before they look.
 */
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Fields/Field.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Os/Format.h"
#include "Tests/Platform/Database/Text/TextFixture.h"

namespace {

// Doubled percent signs come out of Format as single ones. The name goes in as it stands, so
// callers may add a format switch after it, as in Length \f "...".
std::wstring Property(GcDbObjectId id, std::wstring_view name = L"TextString") {
    return Format(L"%%<\\AcObjProp Object(%%<\\_ObjId %d>%%).%s>%%", id.asInt64(), name);
}

// The formula is passed as an argument, so percent signs of codes nested in it are not read as
// format directives.
std::wstring Expression(const std::wstring& formula, std::wstring_view format) {
    return Format(L"%%<\\AcExpr (%s) \\f \"%s\">%%", formula, format);
}

class FieldTest : public TextFixture {
protected:
    GcDbObjectId AddText(const std::wstring& text) { return Add(std::make_unique<GcDbText>(GcGePoint3d(), text)); }
    static const GcDbFieldHolder& Holder(GcDbObjectId id) { return *Peek<GcDbFieldHolder>(id); }
    static std::wstring TextOf(GcDbObjectId id) { return Holder(id).heldText(); }
    static void SetText(GcDbObjectId id, const std::wstring& text) {
        Open<GcDbFieldHolder>(id, kForWrite)->setHeldText(text);
    }
};

TEST_F(FieldTest, EvaluatesAndGivesItsCodeBack) {
    const GcDbObjectId line = Add(std::make_unique<GcDbLine>(GcGePoint3d(), GcGePoint3d(12345, 0)));
    const GcDbObjectId circle = Add(std::make_unique<GcDbCircle>(GcGePoint3d(), 1000));
    const GcDbObjectId dimension = Add(GcDbDimension::aligned({0, 0}, {30, 40}, {0, 10}));
    const GcDbObjectId area = AddText(L"%%U12,5 м²");
    const GcDbObjectId note = Add(std::make_unique<GcDbMText>(MTextData{.contents = L"{\\C1;2}\\Pшт"}));

    const std::pair<std::wstring, std::wstring> cases[] = {
        {Property(line, L"Length"), L"12345.0000"},
        {Property(line, L"Length \\f \"%lu2%pr2%ds44%ct8[0.001]\""), L"12,35"},
        {L"%%U" + Property(circle, L"Area \\f \"%lu2%pr%ct8[1e-06]\""), L"%%U3.1416"},
        {Expression(Property(circle, L"Circumference") + L"*1000000", L"%lu2%pr0"), L"6283185307"},
        {Expression(L"(" + Property(area) + L"+" + Property(dimension, L"Measurement") + L")/2", L"%lu2%pr3%zs8"),
         L"31.25"},
        {Expression(Property(area) + L"*" + Property(note) + L"+-5*3", L"%lu2%pr2%zs8%ds44"), L"10"},
        {Expression(L"1/0", L"%lu2"), L"####"},
        {Property(note) + L" - " + Property(note), L"2 шт - 2 шт"},
        {L"%<\\AcDiesel $(substr,\"Труба 1\", 50%\",1)>%", L"Труба 1\", 50%"},
        {L"%<\\AcDiesel $(substr,\"\",1)>%", L""},
        {L"%<\\AcVar Date>%", L"----"},
    };
    for (const auto& [code, value] : cases) {
        const GcDbObjectId id = AddText(code);
        EXPECT_EQ(TextOf(id), value);
        // The code must come back character for character, even where the value is an error mark.
        EXPECT_EQ(Holder(id).fieldCode(), code);
    }
}

TEST_F(FieldTest, MalformedCodeIsPlainText) {
    std::wstring deep = L"1";
    // Each round wraps the text in one more expression. A hundred levels are refused as a field,
    // and the text is kept whole.
    for (int i = 0; i < 100; ++i) deep = L"%<\\AcExpr " + deep + L">%";
    for (const std::wstring& text : {std::wstring(L"5%<x>%"), std::wstring(L"%<\\AcExpr (%<\\AcExpr 1>%"), deep}) {
        const GcDbObjectId id = AddText(text);
        EXPECT_FALSE(Holder(id).hasFields());
        EXPECT_EQ(TextOf(id), text);
    }
}

TEST_F(FieldTest, ChainFromAttributeToCurveIsEvaluatedOnDemand) {
    const GcDbObjectId line = Add(std::make_unique<GcDbLine>(GcGePoint3d(), GcGePoint3d(5, 0)));
    const GcDbObjectId text = AddText(Property(line, L"Length \\f \"%lu2%pr0\""));
    auto reference = std::make_unique<GcDbBlockReference>(GcGePoint3d(), database.blockTable().add(L"Марка").id());
    // The code is set while the reference is still outside the database, and must be evaluated all
    // the same once it is added.
    reference->appendAttribute(std::make_unique<GcDbAttribute>())->setTextString(Property(text));
    const GcDbObjectId referenceId = Add(std::move(reference));
    const GcDbObjectId attribute = Peek<GcDbBlockReference>(referenceId)->attributeIds().at(0);

    Open<GcDbLine>(line, kForWrite)->setEndPoint({8, 0});
    // Changing the line does not touch its dependents by itself.
    EXPECT_EQ(TextOf(attribute), L"5");
    // The attribute shows the text, which shows the line. Only the reference was asked for, yet
    // both fields are brought up to date, the text first, hence 2.
    EXPECT_EQ(gcdbEvaluateFields(referenceId), 2);
    EXPECT_EQ(TextOf(attribute), L"8");

    const auto revision = database.revision();
    EXPECT_EQ(gcdbEvaluateFields(database), 0);
    // An evaluation that changes no value must not write, or the drawing would count as modified.
    EXPECT_EQ(database.revision(), revision);

    Open(line, kForWrite)->erase();
    gcdbEvaluateFields(database);
    // The error passes through the text to the attribute, which has no direct tie to the erased
    // line.
    EXPECT_EQ(TextOf(attribute), L"####");
}

TEST_F(FieldTest, FieldsThatShowEachOtherEnd) {
    const GcDbObjectId first = AddText(L"1");
    const GcDbObjectId second = AddText(Property(first));
    // This closes the circle: each text now shows the other. Evaluation must stop and keep the
    // value 1 that was there before.
    SetText(first, Property(second));
    gcdbEvaluateFields(database);
    EXPECT_EQ(TextOf(first), L"1");
}

TEST_F(FieldTest, PlainTextDropsTheFieldAndUndoBringsItBack) {
    database.undoHistory().setRecording(true);
    const std::wstring code = Property(AddText(L"А"));
    const GcDbObjectId id = AddText(code);
    // The group makes the edit a single undo step, apart from the creation of the two texts.
    database.undoHistory().beginGroup(L"edit");
    SetText(id, L"Б");
    database.undoHistory().endGroup();
    // Evaluating here shows that the old field is really gone and cannot overwrite the new text.
    gcdbEvaluateFields(id);
    EXPECT_EQ(TextOf(id), L"Б");
    EXPECT_FALSE(Holder(id).hasFields());

    database.undoHistory().undo();
    EXPECT_EQ(TextOf(id), L"А");
    EXPECT_EQ(Holder(id).fieldCode(), code);
}

TEST_F(FieldTest, CopyShowsTheCopiedSourceOrElseTheOriginal) {
    const GcDbObjectId source = AddText(L"А");
    const GcDbObjectId id = AddText(Property(source));
    // The source was not copied with it, so the copy still points to the original source.
    EXPECT_EQ(Holder(DeepClone({id}, database.modelSpaceId())[id]).fieldCode(), Property(source));

    GcDbDatabase other;
    // Here both are copied, so the cloned field must be turned to the cloned source. Giving the
    // two sources different texts then shows which one each field follows.
    const IdMap copies = DeepClone({id, source}, other.modelSpaceId());
    SetText(copies[source], L"Б");
    gcdbEvaluateFields(other);
    gcdbEvaluateFields(database);
    EXPECT_EQ(TextOf(copies[id]), L"Б");
    EXPECT_EQ(TextOf(id), L"А");
}

TEST_F(FieldTest, UnknownEvaluatorKeepsItsStoredValue) {
    const GcDbObjectId id = AddText(L"Лист %<\\AcSm Sheet.Number>%");
    // The outer field holds the whole text and its first child the code. The value is planted in
    // the child directly, so evaluation must reuse it while putting the text together.
    Open<GcDbField>(Peek<GcDbField>(Holder(id).fieldId())->data().childIds.at(0), kForWrite)->edit().value = L"7";
    gcdbEvaluateFields(id);
    EXPECT_EQ(TextOf(id), L"Лист 7");
}

}  // namespace
