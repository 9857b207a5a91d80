// Files of other programs: old ones, sparse ones, ones with more than we know, and damaged ones.
#include <cstring>
#include <random>
#include <regex>

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dxf/BinaryFile.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Tests/Platform/Database/Dxf/DxfFixture.h"
#include "Tests/Support/GeometryMatchers.h"
#include "Tests/Support/TestHome.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Header(const std::string& version, const std::string& codePage) {
    // An empty code page leaves the variable out, so the reader has to do without it.
    return Section("HEADER", "9=$ACADVER|1=" + version + (codePage.empty() ? "" : "|9=$DWGCODEPAGE|3=" + codePage));
}

// All that a user may do to a drawing without further checks.
void Exercise(GcDbDatabase& database) {
    // The pictures and parts are thrown away: what counts is that making them ends normally for
    // whatever a damaged file left behind. The last step asks that the drawing can be saved and
    // that the save opens, but its warnings are not looked at.
    for (const GcDbObjectId id : ModelIds(database)) {
        GcGiPicture::of(*Peek<GcDbEntity>(id), {.forPicking = true});
        Peek<GcDbEntity>(id)->explode();
    }
    gcdbEvaluateFields(database);
    EXPECT_NE(ParseDrawing(SerializeDrawing(database)).database, nullptr);
}

}  // namespace

TEST(DxfLoading, ReadsCyrillicInEveryEncoding) {
    struct Case {
        std::string header;
        std::string bytes;
        std::wstring expected = L"Ось";
    };
    // The bytes outweigh the header: UTF-8 is read as such even under AC1015 with ANSI_1251, and
    // escapes work in capital and small digits. Without a header the letters around decide, so
    // \xD8 is Ø before a number but Ш among Russian words. "Ma\xDF" and "e" are two literals
    // because a hex escape would take the e as another digit.
    const Case cases[] = {
        {Header("AC1015", "ANSI_1251"), "\xCE\xF1\xFC"},
        {Header("AC1009", "dos866"), "\x8E\xE1\xEC"},
        {Header("AC1018", "ANSI_1252"), "\\U+041E\\U+0441\\U+044c"},
        {Header("AC1027", "ANSI_1252"), "О\\U+0441ь"},
        {Header("AC1032", "ANSI_1251"), "Ось"},
        {Header("AC1015", "ANSI_1251"), "Ось"},
        {"\xEF\xBB\xBF" + Header("AC1021", ""), "Ось"},
        {"", "\xCE\xF1\xFC"},
        {"", "\xD8 45", L"Ø 45"},
        {"",
         "Test \xC4\xDC\xD6 and Ma\xDF"
         "e",
         L"Test ÄÜÖ and Maße"},
        {"", "\xC4\xDC\xD6", L"ÄÜÖ"},
        {"", "\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5 1: \xEC\xEC, \xD8 \xF8\xF2", L"Примечание 1: мм, Ш шт"},
        {"", "\xC3\xCE\xD1\xD2 \xCA\xC6 \xC5\xE4. \xE2 \xEA\xE3", L"ГОСТ КЖ Ед. в кг"},
    };
    for (const auto& [header, bytes, expected] : cases) {
        SCOPED_TRACE(header + bytes);
        // The same bytes name the layer and fill the text, so names and contents are both checked.
        // Load also fails the test on a warning, so the choice of encoding has to be silent.
        const auto database = Load(FileWithEntities("0=TEXT|8=" + bytes + "|40=1|1=" + bytes, header));
        const auto& text = ModelEntity<GcDbText>(*database);
        EXPECT_EQ(text.textString(), expected);
        EXPECT_EQ(text.layer(), expected);
        // Once read, the text no longer depends on the encoding of its first file.
        EXPECT_EQ(ModelEntity<GcDbText>(*Reload(*database)).textString(), expected);
    }
}

// A file that is UTF-8 loses only the letter that a program cut short, and the open says so once; a file in a code
// page is read in it, even where two of its letters happen to make a character of UTF-8.
TEST(DxfLoading, ALetterCutShortInAFileOfUtf8CostsThatLetterAlone) {
    struct Case {
        std::string header;
        std::string bytes;
        std::wstring expected;
    };
    // In the second case the two bytes left of a three-byte letter become one replacement mark. In
    // the third the last two bytes would pass as one UTF-8 character, but the letters before them
    // are not UTF-8, so the whole text is read in the code page.
    const Case cases[] = {
        {Header("AC1027", ""), "Tsch\xC3", L"Tsch\uFFFD"},  // the only letter beyond ASCII, in a version of UTF-8
        {Header("AC1015", "ANSI_1251"), "Отметка уровня Ж\xE2\x84", L"Отметка уровня Ж\uFFFD"},
        {Header("AC1015", "ANSI_1251"), "\xCF\xD0\xCE\xC5\xCA\xD2 \xCF\xBB", L"ПРОЕКТ П»"},
    };
    for (const auto& [header, bytes, expected] : cases) {
        SCOPED_TRACE(header + bytes);
        // ParseDrawing and not Load, because two of the cases must give a warning.
        const LoadedDrawing drawing = ParseDrawing(FileWithEntities("0=TEXT|8=0|40=1|1=" + bytes, header));
        ASSERT_NE(drawing.database, nullptr);
        EXPECT_EQ(ModelEntity<GcDbText>(*drawing.database).textString(), expected);
        const auto tellsOfCutLetters = [](const std::wstring& warning) {
            return warning.find(L"испорченные буквы") != std::wstring::npos;
        };
        // One warning where a letter was lost, and none for the file in a code page.
        EXPECT_EQ(std::ranges::count_if(drawing.warnings, tellsOfCutLetters), expected.ends_with(L'\uFFFD') ? 1 : 0);
    }
}

// Earlier saves cut a long text into tags of one code, each piece but the last ending in a word joiner.
TEST(DxfLoading, ALongTextThatAnEarlierSaveCutIntoPiecesIsReadWhole) {
    // U+2060 in UTF-8.
    const std::string joiner = "\xE2\x81\xA0";
    const auto database = Load(FileWithEntities("0=TEXT|8=0|1=Ба" + joiner + "|1=лка" + joiner + "|1= Б-1|0=LINE|8=0|" +
                                                "1001=Quorin|1000=дли" + joiner + "|1000=нная|1000=" + joiner +
                                                "|1000=x|1000=y" + joiner));
    EXPECT_EQ(ModelEntity<GcDbText>(*database, 0).textString(), L"Балка Б-1");
    // A piece that is a joiner alone adds nothing to the x after it. The joiner after y has no
    // piece to join, so it is part of the text and stays.
    const ValueList items{{1001, L"Quorin"}, {1000, L"длинная"}, {1000, L"x"}, {1000, L"y\u2060"}};
    EXPECT_EQ(ModelEntity<GcDbLine>(*database, 1).xData(), items);
}

TEST(DxfLoading, AnR12FileWithoutTablesOrHandlesBecomesAWholeDrawing) {
    // OUTER refers to a block that is defined only after it and is spelled in small letters, so
    // references must be resolved once all blocks are read, and without regard to case.
    const std::string blocks = Section("BLOCKS",
                                       "0=BLOCK|2=OUTER|10=1|20=1|0=INSERT|2=inner|0=ENDBLK|"
                                       "0=BLOCK|2=INNER|0=LINE|11=5|21=0|0=ENDBLK");
    // Saving and loading once more shows that what was filled in for the missing tables and
    // handles makes a file that opens without warnings.
    const auto database = Reload(*Load(FileWithEntities(
        "0=INSERT|66=1|2=OUTER|10=10|20=0|230=-1|210=0|220=0|0=ATTRIB|2=POS|1=7|40=2|73=9|74=2|7=GOST|0=SEQEND|"
        "0=POLYLINE|66=1|40=0.5|41=0.5|6=DASHED|0=VERTEX|10=0|20=0|0=VERTEX|10=4|20=0|40=2|0=SEQEND|"
        "0=DIMENSION|70=1|10=0|20=5|13=0|23=0|14=3|24=4|"
        "0=LINE|67=1",
        blocks)));

    // The attribute and the vertices belong to their owners and are not counted; the line has 67=1
    // and goes to the sheet.
    ASSERT_EQ(ModelIds(*database).size(), 3u);
    // The line, after the viewport that stands for the sheet, which the save gave it.
    const GcDbObjectIdArray sheet = Peek<GcDbBlockTableRecord>(database->paperSpaceId())->entityIds();
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(Peek<GcDbViewport>(sheet[0])->data().number, 1);
    EXPECT_TRUE(Peek<GcDbLine>(sheet[1]));

    const auto& reference = ModelEntity<GcDbBlockReference>(*database, 0);
    EXPECT_THAT(reference.position(), IsAt(-10, 0));  // seen from below
    EXPECT_TRUE(Peek<GcDbBlockTableRecord>(reference.blockTableRecord())
                    ->containsBlock(database->blockTable().getAt(L"INNER")));
    const auto* attribute = Peek<GcDbAttribute>(reference.attributeIds().at(0));
    // From the 74 of the attribute; its 73, here 9, is no alignment.
    EXPECT_EQ(attribute->verticalMode(), kTextVertMid);
    EXPECT_EQ(SymbolName(attribute->textStyle()), L"GOST");

    const auto& polyline = ModelEntity<GcDb2dPolyline>(*database, 1);
    EXPECT_EQ(polyline.linetype(), L"DASHED");
    // The first vertex has no width and takes the 0.5 of the polyline; the second has its own.
    EXPECT_EQ(Peek<GcDb2dVertex>(polyline.vertexIds().at(0))->data().startWidth, 0.5);
    EXPECT_EQ(Peek<GcDb2dVertex>(polyline.vertexIds().at(1))->data().startWidth, 2);

    const auto& dimension = ModelEntity<GcDbDimension>(*database, 2);
    // Aligned from (0, 0) to (3, 4). The file names no block for it, so one has to be made.
    EXPECT_DOUBLE_EQ(dimension.measurement(), 5);
    EXPECT_FALSE(Peek<GcDbBlockTableRecord>(dimension.dimBlockId())->entityIds().empty());
}

TEST(DxfLoading, WhatADimensionStyleLeavesOutHasTheValueThatTheFormatGivesIt) {
    const auto database =
        Reload(*Load(FileWithEntities("0=POINT", Section("TABLES", "0=DIMSTYLE|105=27|2=Sparse|140=3"))));
    // The style gives the text height and nothing more. Its arrow size is then the 0.18 of the
    // format, while the Standard style, which the file does not list, has the 2.5 of a new
    // drawing.
    const DimVars sparse = DimVars::ofStyle(database->dimStyleTable().getAt(L"Sparse"));
    EXPECT_EQ(sparse.get(kDimtxt), 3);
    EXPECT_EQ(sparse.get(kDimasz), 0.18);
    EXPECT_EQ(DimVars::ofStyle(database->dimStyleTable().getAt(L"Standard")).get(kDimasz), 2.5);
}

TEST(DxfLoading, KeepsWhatItDoesNotUnderstand) {
    // The picture is one polyline from (0, 0, 0) to (2, 0, 0).
    const std::string picture =
        "4400000001000000"
        "3C0000000600000002000000" +
        std::string(48, '0') + "0000000000000040" + std::string(32, '0');
    const std::string wallClass = "0=CLASS|1=WALL|2=BimWall|3=Builder|90=1|91=1|280=0|281=1";
    // 68 is the number of bytes in the picture, whose hex text has 136 digits. The 8 after the
    // class marker belongs to the wall's own data and must not be taken for its layer, and 340
    // points at the line by its handle A0, so handles must stay as they are.
    const std::string wall = "160=68|310=" + picture + "|100=BimWall|10=1|20=2|8=own code|340=A0";
    const std::string settings = "100=BimSettings|300=высота|40=3.3";
    // Written without Section because this section has a tag of its own before its first record.
    const std::string storage = "0=SECTION|2=ACDSDATA|70=2|0=ACDSRECORD|90=0|310=00FF|0=ENDSEC";
    const auto database =
        Load(Section("HEADER", "9=$ACADVER|1=AC1032|9=$NOVELTY|70=4|9=$CUSTOMPROPERTY|1=a|9=$CUSTOMPROPERTY|1=b") +
             Section("CLASSES", wallClass) +
             Section("ENTITIES",
                     "0=LINE|5=A0|102={OTHER|330=A1|102=}|100=AcDbEntity|8=0|440=33554559|100=AcDbLine|11=1|77=5|"
                     "0=WALL|5=A1|100=AcDbEntity|8=Стены|" +
                         wall + "|0=RAY|100=AcDbEntity|100=AcDbRay") +
             Section("OBJECTS", "0=DICTIONARY|5=C|3=BIM|350=A2|0=BIMSETTINGS|5=A2|330=C|" + settings) +
             Tags(storage + "|0=EOF"));

    const auto& proxy = ModelEntity<GcDbProxyEntity>(*database, 1);
    EXPECT_EQ(proxy.layer(), L"Стены");
    // The unknown entity can still be drawn and picked from the picture that came with it.
    EXPECT_THAT(GcGiPicture::of(proxy).endPoints, ElementsAre(IsAt(0, 0), IsAt(2, 0)));
    // RAY has neither a class in the file nor a picture, so it is kept as foreign but is no proxy.
    EXPECT_FALSE(ModelEntity<GcDbForeignEntity>(*database, 2).isKindOf<GcDbProxyEntity>());

    // An edited entity is written anew, and its unknown tags have to survive that as well: 77=5 is
    // looked for after the new end point.
    Open<GcDbLine>(ModelIds(*database)[0], kForWrite)->setEndPoint({9, 0});
    const auto saved = [](const GcDbDatabase& source) {
        // The writer pads short group codes with spaces. Dropping up to two of them at the start
        // of a line lets the file be searched for the output of Tags.
        return ToUtf8(Replace(Replace(FromUtf8(SerializeDrawing(source)), L"\n  ", L"\n"), L"\n ", L"\n"));
    };
    const std::string file = saved(*Reload(*database));
    // Each entry must be found as one unbroken run, so the order of the tags is checked along with
    // their values.
    for (const std::string& tags :
         {wallClass, wall, settings, storage, std::string("9=$ACADVER|1=AC1032"), std::string("9=$NOVELTY|70=4"),
          std::string("9=$CUSTOMPROPERTY|1=a|9=$CUSTOMPROPERTY|1=b"), std::string("5=A0|102={OTHER|330=A1|102=}"),
          std::string("440=33554559|100=AcDbLine"), std::string("11=9|21=0|31=0|77=5")}) {
        EXPECT_NE(file.find(Tags(tags)), std::string::npos) << tags;
    }

    GcDbDatabase other;
    // The entity takes its class along into a drawing that did not have it; without the class the
    // saved wall would be of an undeclared type.
    DeepClone({proxy.objectId()}, other.modelSpaceId());
    EXPECT_NE(saved(other).find(Tags(wallClass)), std::string::npos);
}

TEST(DxfLoading, SaysWhyAFileIsRefused) {
    // The second file holds zero bytes, so its length of 12 is given; otherwise the string would
    // end after AC1027. The third lacks the zero that closes a binary title. The last has 5 tags
    // of header and 3 more, 16 lines in all, and breaks off before any entity.
    const std::pair<std::string, std::wstring> cases[] = {
        {"", L"пуст"},
        {std::string("AC1027\0\0\0\0\0\x7D", 12), L"формате DWG"},
        {"Generic Binary DXF\r\n\x1A", L"двоичный DXF с испорченным заголовком"},
        {"Просто текст\nв две строки\n", L"Строка 1:"},
        {Header("AC1027", "") + Tags("0=SECTION|2=TABLES|0=LAYER"), L"Строка 16: файл оборван"},
    };
    for (const auto& [bytes, reason] : cases) {
        const LoadedDrawing drawing = ParseDrawing(bytes);
        EXPECT_EQ(drawing.database, nullptr);
        EXPECT_THAT(drawing.error, HasSubstr(reason));
    }
}

TEST(DxfLoading, SaysWhatItDroppedFromADamagedFile) {
    struct Case {
        std::string file;
        std::wstring warning;
    };
    // Two blocks that insert each other; drawing or exploding them without a check would not end.
    const std::string cycle = "0=BLOCK|2=A|0=INSERT|2=B|0=ENDBLK|0=BLOCK|2=B|0=INSERT|2=A|0=ENDBLK";
    // Each file is built to leave one entity. A record cut in its middle is lost, as the line at
    // 10 is, but a point followed by a lone group code 0 is complete and stays. An insert of a
    // missing block or of the cycle remains, whereas one of the model space is removed. The two
    // dictionaries without an owner name each other and are not reached from the root.
    const Case cases[] = {
        {FileWithEntities("0=LINE|10=1,5|0=POINT"), L"Строка 8: ожидалось число; запись LINE пропущена."},
        {FileWithEntities("0=CIRCLE|40=nan|0=POINT"), L"запись CIRCLE пропущена"},
        {FileWithEntities("0=POINT|0=VERTEX"), L"запись VERTEX пропущена"},
        // What stands for the type names nothing.
        {FileWithEntities("0=POINT|0=|8=A"), L"Строка 8: запись стоит не на своем месте; запись без типа пропущена."},
        {FileWithEntities("0=POINT|0=\x01\xcf\xf0|8=A"), L"; запись неизвестного типа пропущена."},
        {FileWithEntities("0=POINT", Tags("0=SECTION|2=|0=ENDSEC")),
         L"Строка 2: раздел без имени; его содержимое не будет"},
        {Tags("0=SECTION|2=ENTITIES|0=POINT|0=LINE|10=1"), L"Строка 10: файл оборван"},
        {Tags("0=SECTION|2=ENTITIES|0=POINT|10=1") + "  0\r\n", L"Строка 9: файл оборван"},
        {FileWithEntities("0=INSERT|2=A", Section("BLOCKS", cycle)), L"Блок \"A\" содержит сам себя"},
        {FileWithEntities("0=INSERT|2=*Model_Space|0=POINT"), L"содержит сам себя"},
        {FileWithEntities("0=INSERT|2=Lost"), L"Блок \"Lost\" не определен"},
        {FileWithEntities("0=POINT", Section("OBJECTS",
                                             "0=DICTIONARY|5=C|0=DICTIONARY|5=A|330=B|3=x|350=B|"
                                             "0=DICTIONARY|5=B|330=A|3=y|350=A")),
         L"объектов без владельца: 2"},
        // A key without a handle, one with the handle of no record, and an entry of an object that another
        // dictionary owns and this one does not hold.
        {FileWithEntities("0=POINT",
                          Section("OBJECTS", "0=DICTIONARY|5=C|3=ACAD_GROUP|350=A|0=DICTIONARY|5=A|330=C|3=G")),
         L"Словарь ACAD_GROUP: удалены элементы без ссылки на объект: «G»."},
        {FileWithEntities("0=POINT",
                          Section("OBJECTS", "0=DICTIONARY|5=C|3=ACAD_GROUP|350=A|0=DICTIONARY|5=A|330=C|3=G|350=7F")),
         L"Словарь ACAD_GROUP: удалены элементы, указывающие на объекты, которых в чертеже нет: «G» (метка 7F)."},
        {FileWithEntities("0=POINT", Section("OBJECTS",
                                             "0=DICTIONARY|5=C|3=ACAD_GROUP|350=A|3=DATA|350=B|"
                                             "0=DICTIONARY|5=A|330=C|3=G|350=B|0=XRECORD|5=B|330=C|1=x")),
         L"Словарь ACAD_GROUP хранит объекты GROUP; удалены элементы, указывающие на другие: «G» (XRECORD)."},
        // A header variable has one value, or a point's x, y and z: a damaged group code of the next variable's name
        // leaves more, which are no part of it.
        {FileWithEntities("0=POINT", Section("HEADER",
                                             "9=$ACADVER|1=AC1027|9=$DIMALTTZ|70=0|137=4.5e-307|"
                                             "9=$LTSCALE|40=2.5")),
         L"Строка 13: лишние значения переменной $DIMALTTZ; пропущено значений: 1, переменная прочитана."},
        {FileWithEntities("0=POINT", Section("HEADER", "9=$ACADVER|1=AC1027|9=$INSBASE|10=1|20=2|30=3|40=5|1=x")),
         L"Строка 17: лишние значения переменной $INSBASE; пропущено значений: 2, переменная прочитана."},
    };
    for (const auto& [file, warning] : cases) {
        SCOPED_TRACE(file);
        const LoadedDrawing drawing = ParseDrawing(file);
        ASSERT_NE(drawing.database, nullptr);
        // Exactly one warning, so a single fault may not set off others.
        EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr(warning)));
        EXPECT_EQ(ModelIds(*drawing.database).size(), 1u);
        Exercise(*drawing.database);
    }
}

// A line lost swaps codes and values from there on: only the record hit is lost, and the reader takes up again at the
// next one.
TEST(DxfLoading, ALostLineCostsOnlyTheRecordItHit) {
    const auto without = [](std::string file, const std::string& line) {
        // Takes out the first line with this text together with the line break before it. If there
        // is no such line, replace throws, so a case cannot pass on an undamaged file.
        return file.replace(file.find("\r\n" + line + "\r\n"), line.size() + 2, "");
    };
    struct Case {
        std::string file;
        std::wstring warning;
        std::vector<std::wstring> layers;
    };
    const std::string lines = "0=LINE|8=A|10=1|20=1|0=LINE|8=B|10=3|20=3|0=LINE|8=C|10=5|20=5";
    const Case cases[] = {
        {without(FileWithEntities(lines), "B"),
         L"Строка 21: ожидался групповой код; запись LINE со строки 14 пропущена.",
         {L"A", L"C"}},
        {without(FileWithEntities("0=LINE|8=A|0=LINE|62=7|8=0|10=3|20=3|0=LINE|8=C"), "7"),
         L"Строка 14: ожидалось имя записи; запись LINE со строки 10 пропущена.",
         {L"A", L"C"}},
        {without(FileWithEntities("0=LINE|8=A"), "ENTITIES"),
         L"Строка 5: ожидался групповой код; запись SECTION со строки 2 пропущена.",
         {L"A"}},
        {Tags("0=SECTION|2=ENTITIES|0=LINE|1O=5|0=ENDSEC|0=EOF"), L"Строка 7: ожидался групповой код", {}},
        // Where the line lost can only have been the group code 0 of a record, nothing else is lost.
        {FileWithEntities("0=LINE|8=A|10=1.5|LINE=8|B"),
         L"Строка 11: нет группового кода 0; запись LINE прочитана.",
         {L"A", L"B"}},
        // A layer named like a type, its group code lost, is no record.
        {FileWithEntities("0=LINE|8=A|10=1.5|TEXT=10|3"),
         L"Строка 11: ожидался групповой код; запись LINE со строки 6 пропущена.",
         {}},
        {Tags("SECTION|2=ENTITIES|0=LINE|8=A|0=ENDSEC|0=EOF"),
         L"Строка 1: ожидался групповой код; начало файла до строки 4 пропущено.",
         {L"A"}},
        {Section("TABLES", "0=TABLE|2=LAYER|0=ENDTAB") + FileWithEntities("0=LINE|8=A").substr(3),
         L"Строка 13: ожидался групповой код; запись ENDSEC со строки 12 пропущена.",
         {L"A"}},
        {without(FileWithEntities("0=LINE|8=A|0=LINE|8=B|62=1"), "1"),
         L"Строка 15: ожидался групповой код; запись LINE со строки 10 пропущена.",
         {L"A"}},
    };
    for (const auto& [file, warning, layers] : cases) {
        SCOPED_TRACE(file);
        const LoadedDrawing drawing = ParseDrawing(file);
        ASSERT_NE(drawing.database, nullptr) << ToUtf8(drawing.error);
        EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr(warning)));
        std::vector<std::wstring> found;
        for (const GcDbObjectId id : ModelIds(*drawing.database)) found.push_back(Peek<GcDbEntity>(id)->layer());
        // The layers tell which lines survived, and that they kept their order.
        EXPECT_EQ(found, layers);
        Exercise(*drawing.database);
    }

    const std::string header =
        without(Section("HEADER", "9=$ACADVER|1=AC1027|9=$INSUNITS|70=4|9=$LTSCALE|40=2.5"), "4");
    const LoadedDrawing drawing = ParseDrawing(FileWithEntities(lines, header));
    ASSERT_NE(drawing.database, nullptr);
    EXPECT_THAT(drawing.warnings, ElementsAre(L"Строка 13: ожидался групповой код; переменная $INSUNITS пропущена."));
    // The reader takes up again at the very name that it stumbled over, so the next variable is
    // not lost.
    EXPECT_EQ(drawing.database->variable(L"LTSCALE").asReal(), 2.5);
    EXPECT_EQ(ModelIds(*drawing.database).size(), 3u);

    // A dictionary keeps what it listed before the lines went astray, and so what it owns.
    const std::string objects = without(Section("OBJECTS",
                                                "0=DICTIONARY|5=C|330=0|100=AcDbDictionary|3=KEPT|350=D|3=LOST|350=E|"
                                                "0=DICTIONARY|5=D|330=C|100=AcDbDictionary|3=INNER|350=F|"
                                                "0=XRECORD|5=F|330=D|100=AcDbXrecord|1=value"),
                                        "LOST");
    const LoadedDrawing damaged = ParseDrawing(Section("ENTITIES", lines) + objects + Tags("0=EOF"));
    ASSERT_NE(damaged.database, nullptr);
    EXPECT_THAT(damaged.warnings,
                ElementsAre(HasSubstr(L"запись DICTIONARY со строки 36 прочитана только до этого места")));
    // Two steps down from the root: the entry read before the damage still leads to its
    // dictionary, and that one still holds the record.
    const auto* kept =
        Peek<GcDbDictionary>(Peek<GcDbDictionary>(damaged.database->namedObjectsDictionaryId())->getAt(L"KEPT"));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->getAt(L"INNER"));
}

// The title ends in a zero byte, so its length is passed explicitly. It has 18 letters and spaces,
// a line break of two, \x1A and the zero, 22 bytes in all.
const std::string kBinaryTitle("Another Binary DXF\r\n\x1A\0", dxf::kTitleSize);
const std::wstring kSavedAsText = L"Чертеж в двоичном формате DXF; он будет сохранен как текстовый DXF.";

// Written by another program, both ways: the binary file must give what the text one gives.
// "1E5" has the letters of a record type but is a number, which no type is: taking up again there hung.
TEST(DxfLoading, TakingUpAgainPassesOverATypeThatIsANumber) {
    // x is no group code, so the line is given up there. The reader then has to step over 1E5 and
    // reach the point, which is the first entity because neither of the two before it leaves one.
    const LoadedDrawing drawing = ParseDrawing(FileWithEntities("0=LINE|8=0|x=1|0=1E5|8=0|0=POINT"));
    ASSERT_NE(drawing.database, nullptr);
    EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr(L"запись LINE со строки 6 пропущена")));
    EXPECT_EQ(ModelEntity<GcDbPoint>(*drawing.database).layer(), L"0");
}

TEST(DxfLoading, ReadsABinaryFileAsItsTextTwin) {
    for (const std::string version : {"R12", "R2018"}) {
        SCOPED_TRACE(version);
        const TestHome home;
        // A script writes both files into the fresh folder of this round. It gets the native path,
        // while the reader gets the same folder behind the drive Z:.
        const ProgramResult made = RunProgram("/usr/bin/python3 '" + SourcePath("Tests/Support/binary_drawing.py") +
                                              "' " + version + " '" + home.NativeFolder() + "'");
        ASSERT_EQ(made.status, 0) << made.output;
        LoadedDrawing loaded = ParseDrawing(*os::ReadFile(L"Z:" + FromUtf8(home.NativeFolder()) + L"/binary.dxf"));
        EXPECT_THAT(loaded.warnings, ElementsAre(kSavedAsText));
        const std::unique_ptr<GcDbDatabase> binary = std::move(loaded.database);
        ASSERT_NE(binary, nullptr);
        const auto text = Load(*os::ReadFile(L"Z:" + FromUtf8(home.NativeFolder()) + L"/text.dxf"));
        // The writer notes the moment of each save, to the second, and gives it a number.
        const std::regex moment("@ [-0-9T:.+]+|\\{[-0-9A-F]+\\}|\\$TDUPDATE\r\n 40\r\n[0-9.]+");
        // Comparing whole saves covers every value that is written, not just the few checked
        // below.
        EXPECT_EQ(std::regex_replace(SerializeDrawing(*binary), moment, ""),
                  std::regex_replace(SerializeDrawing(*text), moment, ""));
        EXPECT_EQ(ModelIds(*binary).size(), version == "R12" ? 4u : 7u);
        EXPECT_THAT(ModelEntity<GcDbLine>(*binary).endPoint(), IsAt(10, 5.125));
        EXPECT_EQ(ModelEntity<GcDbText>(*binary, 1).textString(), L"Ось Б");
    }
}

// Some programs give flags of the 280s one byte, others two; a file cut short opens with what it had, and the
// messages name bytes of the file.
TEST(DxfLoading, ReadsBinaryFilesOfEitherWidthAndNamesTheByteAtFault) {
    std::string file = kBinaryTitle;
    // A group code is two bytes with the low one first: 280 is 0x118, so \x18 and then \x01.
    const auto code = [&](int number) { file += {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8)}; };
    const auto text = [&](int number, std::string_view value) { code(number), file.append(value) += '\0'; };
    const auto real = [&](int number, double value) {
        code(number);
        // The eight bytes of the double as they lie in memory, which matches the format where the
        // low byte comes first.
        file.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    text(0, "SECTION"), text(2, "ENTITIES");
    // This 280 has one byte and the one in the next record has two. Taken at the wrong width, it
    // would shift everything after it by a byte, so correct points below show that both widths
    // were recognised within one file.
    text(0, "LINE"), text(8, "A"), code(280), file += '\x01', real(10, 1.5), real(20, 2.5);
    text(0, "LINE"), text(8, "B"), code(280), file += std::string("\x02\x00", 2), real(10, 3), real(20, 4);
    // The place where the third line begins, used below both to cut the file and to check the
    // message.
    const size_t cut = file.size();
    text(0, "LINE"), text(8, "C"), real(10, 5);
    text(0, "ENDSEC"), text(0, "EOF");

    LoadedDrawing loaded = ParseDrawing(file);
    EXPECT_THAT(loaded.warnings, ElementsAre(kSavedAsText));
    const std::unique_ptr<GcDbDatabase> database = std::move(loaded.database);
    ASSERT_EQ(ModelIds(*database).size(), 3u);
    EXPECT_THAT(ModelEntity<GcDbLine>(*database, 0).startPoint(), IsAt(1.5, 2.5));
    EXPECT_THAT(ModelEntity<GcDbLine>(*database, 1).startPoint(), IsAt(3, 4));
    EXPECT_EQ(ModelEntity<GcDbLine>(*database, 2).layer(), L"C");
    const std::string saved = SerializeDrawing(*database);
    // The flags are kept with their values, and the text file no longer has two widths.
    EXPECT_THAT(saved, HasSubstr("280\r\n1\r\n"));
    EXPECT_THAT(saved, HasSubstr("280\r\n2\r\n"));

    // Two bytes of the code and the first letter of LINE. The third record has no complete name,
    // so it is lost, and the message names the byte where it began and not the end of the file.
    const LoadedDrawing cutShort = ParseDrawing(std::string_view(file).substr(0, cut + 3));
    ASSERT_NE(cutShort.database, nullptr);
    EXPECT_THAT(cutShort.warnings,
                ElementsAre(kSavedAsText, Format(L"Байт %d: файл оборван; все, что шло дальше, потеряно.", cut)));
    EXPECT_EQ(ModelIds(*cutShort.database).size(), 2u);
    // A title with no readable code after it is an error and not an empty drawing; 22 is the first
    // byte after the title.
    EXPECT_EQ(ParseDrawing(kBinaryTitle + "\xFF\xFF").error, L"Байт 22: в двоичном DXF нет ни одной записи.");
}

// The first record with a handle keeps it and a later one that repeats it gets a new one, whatever each of them is;
// the open names the first few of them and counts the rest, and the next save has no handle twice.
TEST(DxfLoading, RecordsThatShareAHandleGetOneEachAndTheOpenSaysSo) {
    struct Case {
        std::string file;
        size_t entities;
        std::vector<std::wstring> warnings;
    };
    const std::string fivePoints = "0=POINT|5=2A|0=POINT|5=2A|0=POINT|5=2A|0=POINT|5=2A|0=POINT|5=2A";
    // The empty handle of the third point counts as none and gives no warning. A layer, a block or
    // a dictionary that comes earlier keeps 2A too, and the end of a block keeps 2B, so entities
    // give way to them. Five points make four repeats, of which three are named and one is
    // counted.
    const Case cases[] = {
        {FileWithEntities("0=POINT|5=2A|0=POINT|5=2A|0=POINT|5="),
         3,
         {L"Строка 10: запись POINT повторяет метку 2A записи со строки 6; она получила новую метку."}},
        {FileWithEntities("0=POINT|5=2A|8=Walls",
                          Section("TABLES", "0=TABLE|2=LAYER|5=2|0=LAYER|5=2A|2=Walls|70=0|62=3|0=ENDTAB")),
         1,
         {L"Строка 30: запись POINT повторяет метку 2A записи со строки 12; она получила новую метку."}},
        {FileWithEntities("0=POINT|5=2B|0=INSERT|5=2A|2=B",
                          Section("BLOCKS", "0=BLOCK|5=2A|2=B|0=POINT|0=ENDBLK|5=2B")),
         2,
         {L"Строка 24: запись POINT повторяет метку 2B записи со строки 14; она получила новую метку.",
          L"Строка 28: запись INSERT повторяет метку 2A записи со строки 6; она получила новую метку."}},
        {FileWithEntities("0=POINT", Section("OBJECTS",
                                             "0=DICTIONARY|5=C|3=x|350=2A|0=DICTIONARY|5=2A|330=C|"
                                             "0=XRECORD|5=2A|330=C|1=y")),
         1,
         {L"Строка 20: запись XRECORD повторяет метку 2A записи со строки 14; она получила новую метку."}},
        {FileWithEntities(fivePoints),
         5,
         {L"Строка 10: запись POINT повторяет метку 2A записи со строки 6; она получила новую метку.",
          L"Строка 14: запись POINT повторяет метку 2A записи со строки 6; она получила новую метку.",
          L"Строка 18: запись POINT повторяет метку 2A записи со строки 6; она получила новую метку.",
          L"Других записей, повторяющих чужую метку: 1; они тоже получили новые метки."}},
    };
    for (const auto& [file, entities, warnings] : cases) {
        SCOPED_TRACE(file);
        const LoadedDrawing drawing = ParseDrawing(file);
        ASSERT_NE(drawing.database, nullptr);
        EXPECT_EQ(drawing.warnings, warnings);
        const GcDbObjectIdArray ids = ModelIds(*drawing.database);
        ASSERT_EQ(ids.size(), entities);
        // Looking a handle up must lead back to the same object; with a handle held twice, one of
        // the two would be found in place of the other.
        for (const GcDbObjectId id : drawing.database->objectIds())
            EXPECT_EQ(drawing.database->idFromHandle(id.handle()), id) << ToUtf8(id.handle().text());
        const GcDbObjectId holder = drawing.database->idFromHandle(GcDbHandle(0x2A));
        // Where a layer, block or dictionary holds 2A, no entity of the model has it and the check
        // does not apply.
        if (std::ranges::find(ids, holder) != ids.end()) {
            EXPECT_EQ(holder, ids.front()) << "the first keeps the handle";
        }
        Exercise(*drawing.database);
        // Reload fails on a warning, so this also shows that the save repeats no handle.
        EXPECT_EQ(ModelIds(*Reload(*drawing.database)).size(), entities);
    }
}

// A file may name one block for several dimensions and leave it out: each gets a block of its own picture.
TEST(DxfLoading, DimensionsThatNameOneMissingBlockGetOneEach) {
    // Both are aligned, from the origin to (3, 4) and to (30, 40), and so 5 and 50 long. With one
    // block between them both would show the same number.
    const auto database =
        Reload(*Load(FileWithEntities("0=DIMENSION|2=*D1|70=1|10=0|20=5|13=0|23=0|14=3|24=4|"
                                      "0=DIMENSION|2=*D1|70=1|10=0|20=50|13=0|23=0|14=30|24=40")));
    std::vector<std::wstring> texts;
    for (size_t i = 0; i < 2; ++i) {
        const GcDbDimension& dimension = ModelEntity<GcDbDimension>(*database, i);
        for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(dimension.dimBlockId())->entityIds())
            if (const auto* text = Peek<GcDbMText>(id)) texts.push_back(text->contents());
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"5.0000", L"50.0000"}));
}

TEST(DxfLoading, NoCutOfAFilePassesUnnoticed) {
    const std::string file = SerializeDrawing(*MakeDrawingOfEverything());
    // The limit keeps the cut before the closing EOF, so every piece is incomplete. A step of 499
    // lets the cuts fall at varying places within lines and records.
    for (size_t size = 1; size < file.rfind("EOF"); size += 499) {
        const LoadedDrawing drawing = ParseDrawing(std::string_view(file).substr(0, size));
        // The notice may come as the error of a file refused or as a warning beside a drawing;
        // either will do, but not silence.
        EXPECT_THAT(drawing.error + Join(drawing.warnings, L" "), HasSubstr(L"оборван")) << size;
        if (drawing.database) Exercise(*drawing.database);
    }
}

TEST(DxfLoading, AnyLineLostCostsAFewEntitiesAtMost) {
    const std::string file = SerializeDrawing(*MakeDrawingOfEverything());
    // Load also makes sure that the whole file gives no warning, so those below come from the lost
    // line.
    const size_t entities = ModelIds(*Load(file)).size();
    std::vector<size_t> lineStarts{0};
    // The break that ends the file starts no line, hence the i + 1.
    for (size_t i = 0; i + 1 < file.size(); ++i) {
        if (file[i] == '\n') lineStarts.push_back(i + 1);
    }
    // A fixed seed, so a failing round comes again with the same line.
    std::mt19937 random(37);
    for (int i = 0; i < 300; ++i) {
        // The last line is left out because erasing needs the start of the line that follows.
        const size_t line = random() % (lineStarts.size() - 1);
        SCOPED_TRACE(line + 1);
        std::string damaged = file;
        damaged.erase(lineStarts[line], lineStarts[line + 1] - lineStarts[line]);
        const LoadedDrawing drawing = ParseDrawing(damaged);
        ASSERT_NE(drawing.database, nullptr) << ToUtf8(drawing.error);
        EXPECT_FALSE(drawing.warnings.empty());
        // At most two entities may go. The 2 is added on the left because the sizes are unsigned
        // and a subtraction could wrap.
        EXPECT_GE(ModelIds(*drawing.database).size() + 2, entities);
        Exercise(*drawing.database);
    }
}

TEST(DxfLoading, SurvivesMutatedValues) {
    const std::vector<std::wstring> lines = SplitLines(FromUtf8(SerializeDrawing(*MakeDrawingOfEverything())));
    // Values that strain numbers, handles and the structure: nothing, a negative count, the
    // largest 32-bit integer, a handle of all ones, and a word that ends a section.
    const std::wstring extremes[] = {L"",      L"0", L"-1", L"1e300", L"1e-300", L"2147483647", L"FFFFFFFFFFFFFFFF",
                                     L"ENDSEC"};
    for (unsigned seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Lines go in pairs of code and value, so values have odd indexes: with 10 lines the
        // result is 1, 3, 5, 7 or 9. The codes stay as they are.
        const auto anyValue = [&] { return random() % (lines.size() / 2) * 2 + 1; };
        std::vector<std::wstring> mutated = lines;
        for (int i = 0; i < 40; ++i) {
            const size_t at = anyValue();
            // Turns alternate between an extreme and a value from elsewhere in the same file,
            // which is well formed but stands in the wrong place. It is taken from the unchanged
            // lines, so earlier turns do not feed later ones.
            mutated[at] = i % 2 ? lines[anyValue()] : extremes[random() % std::size(extremes)];
        }
        const LoadedDrawing drawing = ParseDrawing(ToUtf8(Join(mutated, L"\n")));
        // A refusal is allowed here; a file that opens must stand all that Exercise does.
        if (drawing.database) Exercise(*drawing.database);
    }
}

// A file's text is given back behind the reader as it goes: names that were read megabytes before must still find the
// layers, styles and applications that they named.
TEST(DxfLoading, AFileWhoseTextGoesAsItIsReadComesBackWhole) {
    const TestHome home;
    GcDbDatabase database;
    for (int i = 0; i < 30; ++i) database.layerTable().add(Format(L"Слой %d", i));
    // Columns of 200 texts: number 401 stands in column 1 of row 2, at (10, 10).
    for (int i = 0; i < 40'000; ++i) {
        auto text = database.appendToCurrentSpace(
            std::make_unique<GcDbText>(GcGePoint3d(i % 200 * 10.0, i / 200 * 5.0), Format(L"Марка М-%d", i), 2.5));
        // 7 and 30 have no common factor, so all 30 layers are used in turn, and names from the
        // start of the file are needed right up to its end.
        EXPECT_EQ(text->setLayer(Format(L"Слой %d", i * 7 % 30)), eOk);
        text->setXData({{kDxfRegAppName, Format(L"ПРИЛОЖЕНИЕ%d", i % 4)}, {kDxfXdInteger32, i}});
    }
    const std::string bytes = SerializeDrawing(database);
    // Stops the test if the file is too small to have its text given back while it is read.
    ASSERT_GT(bytes.size(), size_t{4} << 20);
    // The name ends in .dwg but the bytes are a text DXF, so the content has to decide how it is
    // read.
    ASSERT_TRUE(os::WriteFile(L"C:\\large.dwg", bytes));

    const LoadedDrawing read = ReadDrawing(L"C:\\large.dwg");
    ASSERT_TRUE(read.database) << read.error;
    EXPECT_THAT(read.warnings, testing::IsEmpty());
    // The 30 added layers and the layer 0.
    EXPECT_EQ(read.database->layerTable().ids().size(), 31u);
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(SerializeDrawing(*read.database) == bytes);

    // Two names that a broken letter makes equal are told apart by their spellings, which must outlast the text.
    std::string broken = bytes;
    // Each new name ends in the first byte of a two-byte letter. Both therefore read as the same
    // word with a replacement mark, and only the bytes \xD0 and \xD1 tell them apart.
    for (const auto& [name, spelling] : {std::pair("Слой 28", "Слой\xD0"), std::pair("Слой 29", "Слой\xD1")}) {
        // The replaced name no longer matches, so the search may go on from the same place.
        for (size_t at = broken.find(name); at != std::string::npos; at = broken.find(name, at))
            broken.replace(at, std::strlen(name), spelling);
    }
    ASSERT_TRUE(os::WriteFile(L"C:\\large.dwg", broken));
    const LoadedDrawing readBroken = ReadDrawing(L"C:\\large.dwg");
    ASSERT_TRUE(readBroken.database) << readBroken.error;
    // Still 31: the two layers were not merged into one.
    EXPECT_EQ(readBroken.database->layerTable().ids().size(), 31u);
    // The same bytes parsed from memory, where the text stays available throughout, serve as the
    // measure for the file read from disk.
    EXPECT_TRUE(SerializeDrawing(*readBroken.database) == SerializeDrawing(*ParseDrawing(broken).database));
}
