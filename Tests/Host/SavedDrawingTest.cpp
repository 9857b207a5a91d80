// What the product's commands draw, as another program reads it from the saved file: an independent reader
// (Tests/Support/describe_drawing.py, with ezdxf) is asked for texts, attributes, XData, fields, blocks, styles, header
// and layouts of a drawing made through the real host, and our own reader must save it again to the same file. What
// the other program saves again comes back whole through our reader.
#include <cstdio>
#include <set>
#include <sstream>

#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

namespace {

// At 1:50: every size on paper is drawn 50 times larger.
constexpr const wchar_t* kDrawing =
    LR"(
    SCALE_QN
    :set 271 50
    :click 1

    ; A frame: two columns of 3 m, a beam of 6 m and two braces, with the levels of foot and top.
    LINE
    0,0
    0,3000

    LINE
    6000,0
    6000,3000

    LINE
    0,3000
    6000,3000

    LINE
    0,0
    6000,3000

    LINE
    6000,0
    0,3000

    OTM_QN
    :set 261 3
    :click 1
    6000,3000
    6800,3000

    ; Position marks of the shipped bases, with leaders; the first lies left of its leader.
    POS_QN
    :set 201 1
    :set 204 1
    :click 207
    :choose 208 Двутавры
    :choose 209 Двутавр
    :choose 210 20Б1
    :set 212 С255
    :doubleclick 210
    :set 209 3000
    :click 1
    0,1200
    -1200,1800
    POS_QN
    :set 201 1
    :set 204 1
    :click 1
    6000,1200
    7200,1800
    POS_QN
    :set 201 2
    :set 204 1
    :click 207
    :choose 208 Швеллеры
    :choose 209 Швеллер
    :choose 210 20П
    :set 212 С255
    :doubleclick 210
    :set 209 6000
    :click 1
    4500,3000
    5200,3800
    POS_QN
    :set 201 3
    :set 204 1
    :click 207
    :choose 208 Уголки
    :choose 209 Уголок равнополочный
    :choose 210 50x5
    :set 212 С245
    :doubleclick 210
    :set 209 6708
    :click 1
    1000,500
    1500,-600
    POS_QN
    :set 201 3
    :set 204 1
    :click 1
    5000,500
    5500,-600

    ; The specification of the marks: row blocks in a blank table.
    MKUPD_QN
    :click 253
    :click 1
    ALL

    SPEC_QN
    ALL

    :check 423 1
    :check 424 1
    :click 390
    19000,3000

    ; A section whose name follows its two marks by fields, a node mark, a weld mark with the leg sign, a
    ; coordinate leader and a hole.
    SECH_QN
    :set 261 1
    :check 233 1
    :click 1
    0,-8000
    3000,-8000

    2000,-7000
    :click 1
    1500,-9500
    UZEL_QN
    :set 261 5
    :set 203 12
    :click 1
    6000,-8000
    SVARKAG_QN
    :choose 270 ГОСТ 5264-80
    :choose 271 Т1
    :set 264 \U+E72F
    :check 229 1
    :check 231 1
    :click 1
    9000,-8000
    11000,-7400
    COORD_QN
    14000,-8000
    15000,-7000
    OTV_QN
    17000,-8000
    17000,-7000
    18500,-7000

    ; A welded mesh of 4050 by 2050 with bars at 100 both ways, and its specification.
    IZDELIE_QN
    :set 381 С-1
    :click 1
    0,-20000
    405,-20205
    450,-20000

    ; A cable tray of two sections, 10 m east and 5 m north.
    ELSECT_QN
    :set 452 200
    :set 201 Т1
    :click 1
    60000,0
    70000,0
    70000,5000

    ; A drawing of the library, a filled title block, a take-off sheet and a sheet format.
    FOLIO_QN
    :choose 212 Узлы
    :choose 201 База колонны
    :click 1
    10000,-20000
    0
    STI_QN
    :click 1
    30000,-20000
    :set 239 Константинопольский
    :set 292 ООО\nПроект
    :click 1
    :click 2
    TSM_QN
    :click 392
    :cell 270 0 1 Колонна К1
    :cell 270 0 9 2
    :cell 270 1 6 1
    :cell 270 1 7 100
    :cell 270 1 9 2x3
    :click 1
    :answer no
    0,-40000
    FORMAT_QN
    :choose 243 A3
    :click 1
    40000,-40000

    ; On the sheet, whose own scale is 1:1, a level mark and a hatch.
    (setvar "CTAB" "Лист1")
    OTM_QN
    :set 261 3
    :click 1
    100,100
    120,100

    PLINE
    0,0
    50,0
    50,50
    0,50
    C
    HATCH
    25,25

)";

struct SavedDrawing : HostTest {
    SavedDrawing() : HostTest({kMainModule}) {}

    std::string Describe(const std::wstring& path) {
        const ProgramResult result =
            RunProgram("/usr/bin/python3 -X utf8 '" + SourcePath("Tests/Support/describe_drawing.py") + "' '" +
                       os::NativePath(path) + "'");
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    // Runs a Python program, which another reader's module serves, with a drawing's path and `arguments`; what it
    // prints.
    static std::string Python(const char* program, const wchar_t* drawing, os::Access access,
                              const std::string& arguments = "") {
        EXPECT_TRUE(os::WriteFile(L"C:\\program.py", program));
        const ProgramResult result = RunProgram("/usr/bin/python3 '" + os::NativePath(L"C:\\program.py") + "' '" +
                                                os::NativePath(drawing, access) + "' " + arguments);
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }
};

TEST_F(SavedDrawing, AnotherReaderFindsWhatTheCommandsDrewAndOurReaderSavesTheSameFileAgain) {
    Run(kDrawing);
    Run(L"SAVEAS\nC:\\drawn.dwg");
    const std::string facts = Describe(L"C:\\drawn.dxf");

    struct Fact {
        const char* line;
        const char* why;
    };
    const Fact kFacts[] = {
        {"faults: 0\n", "the file passes a strict audit"},
        {"header $ACADVER AC1027\n", "a version that holds UTF-8"},
        {"header $INSUNITS 4\n", "sizes are millimetres"},
        {"header $MEASUREMENT 1\n", "metric"},
        {"style Standard font=osifont.ttf width=1\n", "the font that the texts were measured and drawn with"},
        {"layout Model viewports=0\n", "model space"},
        // An A3 sheet across, its whole paper in its view.
        {"layout Лист1 viewports=1 sheet=210,148.5 size=420,297 view=210,148.5 height=297\n",
         "the sheet of a new drawing, with the viewport that stands for it"},
        // Eight references: five marks, three rows. Mesh and its table, library drawing, title block, format stamp.
        {"count model INSERT 0 13\n", "every block reference in model space"},
        {"count model LEADER 0 1\n", "the coordinate leader"},
        // A level of 3 m in the text of 3 mm on paper.
        {"text model TEXT 0 +3.000 height=150 style=Standard\n", "the level mark"},
        {"insert model qnBlockPos at=-1200,1800 scale=-50,50 block=yes ПОЗИЦИЯ=1 НТЕКСТ= КОЛИЧЕСТВО=1\n",
         "a mark left of its leader is mirrored"},
        {"insert model qnBlockPos at=5200,3800 scale=50,50 block=yes ПОЗИЦИЯ=2 НТЕКСТ= КОЛИЧЕСТВО=1\n",
         "the channel's mark"},
        {"xdata model POLYLINE Quorin 1071:1001 \n", "a mark's leader carries its type code"},
        {"xdata model INSERT qnBlockPos Quorin-FLD 1071:1 \n", "a mark follows its source"},
        // Rows: 20Б1 of 21.3 kg/m by 3 m, two of them; 20П of 18.4 kg/m by 6 m; 50x5 of 3.77 kg/m by 6.708 m, two.
        {"ПОЗИЦИЯ=1 ОБОЗНАЧЕНИЕ=ГОСТ Р 57837-2017 ПРОФИЛЬ=Двутавр НАИМЕНОВАНИЕ=20Б1 L=3000 СТАЛЬ=С255 ДЛИНА=L=3000 "
         "КОЛИЧЕСТВО=2 МАССА=63.9 ",
         "the row of the columns"},
        {"ПОЗИЦИЯ=2 ОБОЗНАЧЕНИЕ=ГОСТ 8240-97 ПРОФИЛЬ=Швеллер НАИМЕНОВАНИЕ=20П L=6000 СТАЛЬ=С255 ДЛИНА=L=6000 "
         "КОЛИЧЕСТВО=1 МАССА=110 ",
         "the row of the beam"},
        {"ПОЗИЦИЯ=3 ОБОЗНАЧЕНИЕ=ГОСТ 8509-93 ПРОФИЛЬ=Уголок НАИМЕНОВАНИЕ=50x5 L=6708 СТАЛЬ=С245 ДЛИНА=L=6708 "
         "КОЛИЧЕСТВО=2 МАССА=25.3 ",
         "the row of the braces"},
        {"xdata model INSERT qnBlockST1-2-1 Quorin-FLD 1071:1 \n", "a row follows its marks"},
        {"text model TEXT 0 Поз. height=150 style=Standard\n", "the head of the table"},
        // The section's name is "1 - 1", underlined, made of fields that read the texts of its two marks.
        {"field model TEXT %%u1 - 1 code=%%u%<\\_FldIdx 0>% - %<\\_FldIdx 1>%\n", "the section's name"},
        {"xdict model TEXT ACAD_FIELD\n", "the fields hang under the text"},
        {"text model TEXT 0 ГОСТ 5264-80-Т1-\xEE\x9C\xAF"
         "5 height=150 style=Standard\n",
         "the weld mark, its leg sign a character of its own"},
        // Geodetic coordinates: x is the drawing's y.
        {"text model MTEXT 0 x=-8000.00\\Py=14000.00 height=150 style=Standard\n", "the coordinate leader's text"},
        {"leader model vertices=2 annotation=MTEXT shelf=toward\n",
         "the leader knows its text, and its shelf runs under it"},
        // Mesh С-1: bars of ⌀10 at 0.617 kg/m; 2050 / 100 + 1 of 4050 long and 4050 / 100 + 1 of 2050 long.
        {"xdata model INSERT *U1 Quorin 1071:2001 1000:", "the item, tied to its specification by a handle"},
        {"xdata model INSERT *U10 Quorin 1071:2011 1000:", "the item's specification, tied to the item"},
        {"ПОЗИЦИЯ=1 НАИМЕНОВАНИЕ=%%c10 A-III L=4050 ДЛИНА=L=4050 КОЛИЧЕСТВО=21 МАССА=2.50 ", "the long bars"},
        {"ПОЗИЦИЯ=2 НАИМЕНОВАНИЕ=%%c10 A-III L=2050 ДЛИНА=L=2050 КОЛИЧЕСТВО=41 МАССА=1.26 ", "the short bars"},
        {"text=100x40 measurement=", "40 steps of 100 along the mesh"},
        {"text=4050 measurement=", "the mesh's length, written over its picture's"},
        {"count model LINE Эл_Трасса 2\n", "the tray's sections, on a layer of their own"},
        {"xdata model LINE Quorin-ELS 1071:5001 1000:Type=1;Area=200;Height=10000;Pos=Т1;", "the first section"},
        {"xdata model LINE Quorin-ELS 1071:5001 1000:Type=1;Area=200;Height=5000;Pos=Т1;", "the second section"},
        {"insert model База колонны at=10000,-20000 scale=50,50 block=yes\n", "the library drawing, at its scale"},
        {"count База колонны INSERT 0 4\n", "its four anchor bolts"},
        {"insert model qnFormat at=30000,-20000 scale=50,50 block=yes ", "the title block"},
        {"ФАМИЛИЯ6=Константинопольский ", "a name typed into the title block"},
        {"text qnFormat MTEXT 0 ООО\\PПроект height=3 style=Standard\n", "the organisation, on two lines"},
        {"text model TEXT 0 Техническая спецификация металла height=250 style=Standard\n", "the take-off's title"},
        {"text model MTEXT 0 Колонна К1 height=150 style=Standard\n", "the take-off's construction"},
        {"insert model stamp at=", "the sheet format's stamp"},
        {"!НОМЕР=1 !СТАДИЯ=Р ", "the stamp's first attributes"},
        {"property model LINE lineweight=50\n", "the table's thick lines, 0.5 mm"},
        {"text Лист1 TEXT 0 +3.000 height=3 style=Standard\n", "the mark on the sheet, 3 mm high"},
        {"hatch Лист1 ANSI31 paths=1 pattern-lines=1 angle=45\n", "the hatch on the sheet, with its lines at 45°"},
        {"dictionary QUORIN_DICT\n", "the drawing's settings"},
        {"dictionary QUORIN_SPEC\n", "the specification of the marks"},
        {"dictionary QUORIN_IZDELIE\n", "the drawing's items"},
    };
    std::string missing;
    for (const Fact& fact : kFacts) {
        if (facts.find(fact.line) == std::string::npos) missing += std::string(fact.why) + ": " + fact.line + "\n";
    }
    for (const char* wrong : {"(not registered)", "block=missing", "annotation=none"}) {
        if (facts.find(wrong) != std::string::npos) missing += std::string("found ") + wrong + "\n";
    }
    EXPECT_EQ(missing, "") << "the reader found:\n" << facts;

    // Read back by our own reader and saved again, the drawing is the same file.
    Run(L"CLOSE\nOPEN\nC:\\drawn.dwg\nSAVEAS\nC:\\again.dwg");
    const auto first = os::ReadFile(L"C:\\drawn.dxf");
    const auto again = os::ReadFile(L"C:\\again.dxf");
    ASSERT_TRUE(first && again);
    EXPECT_TRUE(*first == *again) << "the second save differs";
}

// Long Cyrillic names of layers, styles and blocks, a block in a block, XData of an application of the drawing's own,
// and what copying, exploding and undoing leave.
constexpr const wchar_t* kNamedDrawing =
    LR"script(
    (entmake '((0 . "LAYER") (2 . "Несущие конструкции — колонны и балки по осям А–Д 1–12 (изм. 2)") (70 . 0) (62 . 3) (6 . "Continuous")))
    (entmake '((0 . "LAYER") (2 . "Слой №2 «выноски»") (70 . 0) (62 . 1) (6 . "Continuous")))
    (entmake '((0 . "STYLE") (2 . "ГОСТ узкий") (70 . 0) (40 . 0.0) (41 . 0.8) (50 . 0.0) (3 . "osifont.ttf")))
    (entmake '((0 . "BLOCK") (2 . "Узел №1") (70 . 0) (10 0.0 0.0 0.0)))
    (entmake '((0 . "CIRCLE") (8 . "Несущие конструкции — колонны и балки по осям А–Д 1–12 (изм. 2)") (10 0.0 0.0 0.0) (40 . 5.0)))
    (entmake '((0 . "TEXT") (8 . "Слой №2 «выноски»") (7 . "ГОСТ узкий") (10 -5.0 -8.0 0.0) (40 . 2.5) (1 . "Ёж «в кавычках» %%c20 ±0,5 °C")))
    (entmake '((0 . "LINE") (8 . "0") (10 -5.0 0.0 0.0) (11 5.0 0.0 0.0) (-3 ("Проба" (1000 . "по-русски") (1070 . 5) (1002 . "{") (1010 1.0 2.0 3.0) (1002 . "}")))))
    (entmake '((0 . "ENDBLK")))
    (entmake '((0 . "BLOCK") (2 . "Каркас здания с длинным именем из многих слов — и буквами ЁЖЩЪ") (70 . 2) (10 1.0 2.0 0.0)))
    (entmake '((0 . "INSERT") (2 . "Узел №1") (10 10.0 0.0 0.0) (41 . 2.0) (42 . 2.0) (43 . 2.0) (50 . 30.0)))
    (entmake '((0 . "INSERT") (2 . "Узел №1") (10 -10.0 0.0 0.0) (41 . -1.0) (42 . 1.0) (43 . 1.0)))
    (entmake '((0 . "ATTDEF") (8 . "0") (7 . "ГОСТ узкий") (10 0.0 10.0 0.0) (40 . 2.5) (1 . "М-0") (2 . "МАРКА") (3 . "Марка элемента") (70 . 0)))
    (entmake '((0 . "ENDBLK")))
    (entmake '((0 . "INSERT") (66 . 1) (8 . "Слой №2 «выноски»") (2 . "Каркас здания с длинным именем из многих слов — и буквами ЁЖЩЪ") (10 100.0 100.0 0.0) (-3 ("Проба" (1000 . "на вставке")))))
    (entmake '((0 . "ATTRIB") (8 . "0") (7 . "ГОСТ узкий") (10 99.0 108.0 0.0) (40 . 2.5) (1 . "К-1 «главная»") (2 . "МАРКА") (70 . 0)))
    (entmake '((0 . "SEQEND")))

    ; A second frame, copied up and exploded; the first copied left, exploded and the explosion undone.
    -INSERT
    Каркас здания с длинным именем из многих слов — и буквами ЁЖЩЪ
    200,100
    1
    1
    0
    Б-2
    COPY
    L

    0,0
    0,50

    EXPLODE
    200,150

    COPY
    100,100

    0,0
    -300,0

    EXPLODE
    -200,100

    U
    LINE
    0,0
    10,10

    U
)script";

TEST_F(SavedDrawing, NamesBlocksInBlocksAndEditsReachAnotherReaderAndComeBackFromIt) {
    Run(kNamedDrawing);
    Run(L"SAVEAS\nC:\\named.dwg");
    const std::string facts = Describe(L"C:\\named.dxf");
    constexpr const char* kFrame = "Каркас здания с длинным именем из многих слов — и буквами ЁЖЩЪ";
    const std::string expected[] = {
        "faults: 0\n",
        "layer Несущие конструкции — колонны и балки по осям А–Д 1–12 (изм. 2) color=3 linetype=Continuous ",
        "style ГОСТ узкий font=osifont.ttf width=0.8\n",
        "text Узел №1 TEXT Слой №2 «выноски» Ёж «в кавычках» %%c20 ±0,5 °C height=2.5 style=ГОСТ узкий\n",
        "xdata Узел №1 LINE Проба 1000:по-русски 1070:5 1002:{ 1010:(1.0, 2.0, 3.0) 1002:} \n",
        std::string("insert ") + kFrame + " Узел №1 at=10,0 scale=2,2 block=yes\n",
        std::string("insert ") + kFrame + " Узел №1 at=-10,0 scale=-1,1 block=yes\n",
        std::string("attdef ") + kFrame + " МАРКА М-0 prompt=Марка элемента\n",
        std::string("insert model ") + kFrame + " at=100,100 scale=1,1 block=yes МАРКА=К-1 «главная»\n",
        std::string("xdata model INSERT ") + kFrame + " Проба 1000:на вставке \n",
        std::string("insert model ") + kFrame + " at=200,100 scale=1,1 block=yes МАРКА=Б-2\n",
        // The copy at 200,150 exploded: its blocks stand where its base point 1,2 puts them.
        "insert model Узел №1 at=209,148 scale=2,2 block=yes\n",
        "insert model Узел №1 at=189,148 scale=-1,1 block=yes\n",
        "count model ATTDEF 0 1\n",
        // Of the copy at -200,100, the explosion was undone.
        std::string("insert model ") + kFrame + " at=-200,100 scale=1,1 block=yes МАРКА=К-1 «главная»\n",
        "count model INSERT 0 3\n",
        "count model INSERT Слой №2 «выноски» 2\n",
    };
    for (const std::string& line : expected) EXPECT_THAT(facts, HasSubstr(line));
    EXPECT_THAT(facts, Not(HasSubstr("count model LINE")));  // the undone line

    // Saved again by the other program and read by ours, it holds the same; the other adds only its own marks.
    const std::string resave = "import ezdxf, sys; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])";
    const ProgramResult resaved =
        RunProgram("/usr/bin/python3 -c '" + resave + "' '" + os::NativePath(L"C:\\named.dxf") + "' '" +
                   os::NativePath(L"C:\\theirs.dxf") + "'");
    ASSERT_EQ(resaved.status, 0) << resaved.output;
    Run(L"CLOSE\nOPEN\nC:\\theirs.dwg\nSAVEAS\nC:\\back.dwg");
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> kept;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            if (!line.starts_with("appids ") && line.find("EZDXF") == std::string::npos) kept.insert(line);
        return kept;
    };
    EXPECT_EQ(lines(Describe(L"C:\\back.dxf")), lines(facts));
}

// Made by another program: a line whose XData holds binary chunks of 300, 127 and 2 bytes between other items.
constexpr const char* kChunks = R"(import ezdxf, sys
drawing = ezdxf.new("R2013")
drawing.appids.new("PROBE")
line = drawing.modelspace().add_line((0, 0), (10, 0))
line.set_xdata("PROBE", [(1000, "a"), (1004, bytes(i % 256 for i in range(300))), (1004, bytes(127)),
                         (1004, b"\x01\x02"), (1070, 3)])
drawing.saveas(sys.argv[1])
)";

// Prints the XData items of the first line: a code and a text, or a code, a size and a sum of the bytes.
constexpr const char* kPrintChunks = R"(import ezdxf, sys
for tag in ezdxf.readfile(sys.argv[1]).modelspace().query("LINE")[0].get_xdata("PROBE"):
    value = tag.value
    print(tag.code, f"{len(value)}:{sum(value)}" if isinstance(value, bytes) else value, end=" ")
)";

// Each binary chunk of XData comes back as it came, on one line, as the other reader wrote it; the save says that one
// is longer than the format's description allows.
TEST_F(SavedDrawing, BinaryChunksOfXDataComeBackAsTheyCame) {
    Python(kChunks, L"C:\\chunks.dxf", os::Access::kWrite);
    // 0 + 1 + … + 255 = 32640, and 0 + 1 + … + 43 = 946 for the last 44 bytes.
    const std::string expected = "1000 a 1004 300:33586 1004 127:0 1004 2:3 1070 3 ";
    ASSERT_EQ(Python(kPrintChunks, L"C:\\chunks.dxf", os::Access::kRead), expected);

    const std::wstring said = Run(L"OPEN\nC:\\chunks.dwg\nSAVEAS\nC:\\kept.dwg");
    EXPECT_THAT(said, HasSubstr(L"Двоичных данных в расширенных данных длиннее 127 байт, предела DXF для них: 1 "
                                L"(длина самых длинных: 300 байт). Они записаны целиком"));
    EXPECT_EQ(Python(kPrintChunks, L"C:\\kept.dxf", os::Access::kRead), expected);
    EXPECT_THAT(Describe(L"C:\\kept.dxf"), HasSubstr("faults: 0\n"));
}

// Made by another program, in the version of the second argument and as a binary file when the third is "bin": a
// level's text and a note whose last letter, "Ж", a program cut to its first byte, and a text left whole. Prints where
// each cut text stands: the line of its value, or in a binary file the byte where its tag begins, two bytes before.
constexpr const char* kCutLetters = R"(import ezdxf, sys
path, version, form = sys.argv[1:4]
drawing = ezdxf.new(version)
drawing.modelspace().add_text("Отметка уровня ±0.000 Ж")
drawing.modelspace().add_mtext("Узел 1\\PЖ")
drawing.modelspace().add_text("Ось Б")
if form == "bin":
    drawing.saveas(path, fmt="bin")
else:
    drawing.saveas(path, encoding="utf-8")
with open(path, "rb") as file:
    data = file.read()
cut = "Ж".encode()[:1]
data = data.replace("Ж".encode(), cut)
with open(path, "wb") as file:
    file.write(data)
for text in ("Отметка уровня ±0.000 ", "Узел 1\\P"):
    at = data.index(text.encode() + cut)
    print(at - 2 if form == "bin" else data[:at].count(b"\n") + 1, end=" ")
)";

// Prints the texts of model space, each followed by "|".
constexpr const char* kPrintTexts = R"(import ezdxf, sys
sys.stdout.reconfigure(encoding="utf-8")
for text in ezdxf.readfile(sys.argv[1]).modelspace().query("TEXT MTEXT"):
    print(text.dxf.text if text.dxftype() == "TEXT" else text.text, end="|")
)";

size_t CountOf(std::wstring_view text, std::wstring_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A text cut through its last letter loses that letter alone, which becomes U+FFFD, and the open names the place of
// each such text once: in a version that holds UTF-8, in a binary file, and in an older version written as UTF-8.
TEST_F(SavedDrawing, ALetterCutShortCostsThatLetterAlone) {
    constexpr std::wstring_view kBroken = L": в тексте есть испорченные буквы; они заменены знаком «\uFFFD»";
    struct Case {
        const char* version;
        const char* form;
        const wchar_t* place;
    };
    for (const Case& test :
         {Case{"R2018", "asc", L"Строка "}, Case{"R2018", "bin", L"Байт "}, Case{"R2000", "asc", L"Строка "}}) {
        SCOPED_TRACE(std::string(test.version) + " " + test.form);
        std::istringstream places(
            Python(kCutLetters, L"C:\\cut.dxf", os::Access::kWrite, std::string(test.version) + " " + test.form));
        const std::wstring said = Run(L"OPEN\nC:\\cut.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        size_t named = 0;
        for (std::string place; places >> place; ++named) {
            const std::wstring message = test.place + FromUtf8(place) + std::wstring(kBroken);
            EXPECT_NE(said.find(message), std::wstring::npos) << ToUtf8(said);
        }
        EXPECT_EQ(named, 2u);
        EXPECT_EQ(CountOf(said, kBroken), named) << ToUtf8(said);
        EXPECT_EQ(Python(kPrintTexts, L"C:\\kept.dxf", os::Access::kRead),
                  "Отметка уровня ±0.000 \uFFFD|Узел 1\\P\uFFFD|Ось Б|");
    }
}

// Made by another program: a binary file with a multi-line text whose paragraphs end in a line feed, once alone and
// once after a carriage return, and a one-line text with a line feed.
constexpr const char* kLineFeeds = R"(import ezdxf, sys
drawing = ezdxf.new("R2018")
drawing.modelspace().add_mtext("Узел 1@Сталь С255#Болты М20")
drawing.modelspace().add_text("Ось@Б")
drawing.saveas(sys.argv[1], fmt="bin")
with open(sys.argv[1], "rb") as file:
    data = file.read()
for marked, raw in (("1@", "1\n"), ("С255#", "С255\r\n"), ("Ось@", "Ось\n")):
    data = data.replace(marked.encode(), raw.encode())
with open(sys.argv[1], "wb") as file:
    file.write(data)
)";

// Another reader takes a line feed in a multi-line text of a binary file for the end of a paragraph: the text file
// that the product saves has the break that reader finds in the original.
TEST_F(SavedDrawing, ALineFeedOfABinaryFileEndsAParagraphAsBefore) {
    Python(kLineFeeds, L"C:\\feeds.dxf", os::Access::kWrite);
    const std::string paragraphs = "Узел 1\\PСталь С255\\PБолты М20|";
    ASSERT_THAT(Python(kPrintTexts, L"C:\\feeds.dxf", os::Access::kRead), testing::StartsWith(paragraphs));
    Run(L"OPEN\nC:\\feeds.dwg\nSAVEAS\nC:\\kept.dwg");
    const std::string kept = Python(kPrintTexts, L"C:\\kept.dxf", os::Access::kRead);
    EXPECT_THAT(kept, testing::StartsWith(paragraphs));
    EXPECT_THAT(kept, Not(HasSubstr("Ось\\P"))) << "a one-line text has no paragraphs";
}

// Made by another program, in the version of the second argument: a binary file of 300 lines, the one at x = i from
// (i, 0) to (i, 10), where one byte of the group code of the 150th line's start point is flipped, by the third argument
// when there is one. Prints where that code, that line's record and the next one begin.
constexpr const char* kFlippedByte = R"(import ezdxf, struct, sys
drawing = ezdxf.new(sys.argv[2])
for i in range(300):
    drawing.modelspace().add_line((i, 0), (i, 10))
drawing.saveas(sys.argv[1], fmt="bin")
with open(sys.argv[1], "rb") as file:
    data = bytearray(file.read())
record = b"\0LINE\0" if sys.argv[2] == "R12" else b"\0\0LINE\0"
start = data.index((b"\n" if sys.argv[2] == "R12" else b"\n\0") + struct.pack("<d", 149.0))
begins = data.rindex(record, 0, start)
following = data.index(record, start)
data[start] ^= int(sys.argv[3]) if len(sys.argv) > 3 else 0xF0
with open(sys.argv[1], "wb") as file:
    file.write(data)
print(start, begins, following)
)";

// Prints the x of each line's start, each followed by " ".
constexpr const char* kPrintLines = R"(import ezdxf, sys
for line in ezdxf.readfile(sys.argv[1]).modelspace().query("LINE"):
    print(round(line.dxf.start.x), end=" ")
)";

// A record of a binary file that a flipped byte makes unreadable costs that record alone: reading takes up again at
// the next record, and the open says which bytes were skipped and how many records they held; in a file of one-byte
// group codes and of two-byte ones.
TEST_F(SavedDrawing, AFlippedByteOfABinaryFileCostsItsRecordAlone) {
    std::string kept;
    for (int i = 0; i < 300; ++i)
        if (i != 149) kept += std::to_string(i) + " ";
    for (const char* version : {"R12", "R2018"}) {
        SCOPED_TRACE(version);
        std::istringstream places(Python(kFlippedByte, L"C:\\flipped.dxf", os::Access::kWrite, version));
        size_t code = 0, record = 0, next = 0;
        places >> code >> record >> next;
        ASSERT_LT(record, code);
        const std::wstring said = Run(L"OPEN\nC:\\flipped.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        EXPECT_THAT(said, HasSubstr(Format(L"Байт %d: запись LINE с байта %d не читается; пропущено записей: 1, "
                                           L"чтение продолжено с байта %d.",
                                           code, record, next)));
        EXPECT_THAT(said, Not(HasSubstr(L"оборван")));
        EXPECT_EQ(Python(kPrintLines, L"C:\\kept.dxf", os::Access::kRead), kept);
    }
}

// Prints the end of each line, each followed by " ".
constexpr const char* kPrintLineEnds = R"(import ezdxf, sys
for line in ezdxf.readfile(sys.argv[1]).modelspace().query("LINE"):
    print(f"{line.dxf.end.x:g},{line.dxf.end.y:g}", end=" ")
)";

// Flipped into the code of the end, the code of the start makes the line's record one that reads: its first end is
// taken, and the y and z after it, a point without its x, are no part of the saved drawing, which another reader
// then reads with every line.
TEST_F(SavedDrawing, APointThatAFlippedByteLeftWithoutItsXIsNotSaved) {
    std::string ends;
    for (int i = 0; i < 300; ++i) ends += std::to_string(i) + ",10 ";
    for (const char* version : {"R12", "R2018"}) {
        SCOPED_TRACE(version);
        Python(kFlippedByte, L"C:\\flipped.dxf", os::Access::kWrite, version + std::string(" 1"));
        Run(L"OPEN\nC:\\flipped.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        EXPECT_EQ(Python(kPrintLineEnds, L"C:\\kept.dxf", os::Access::kRead), ends);
    }
}

// Made by another program, in the format of the second argument: a drawing of one line whose header sets $DIMALTTZ
// to 1 and $DIMDEC to 3, where the group code of the name of the variable between them, $DIMUPT, is 137 in place of 9:
// flipped in its first byte in a binary file, and in a text file with the number that a binary reader makes of that
// name. Prints where that code begins, as a byte of a binary file or a line of a text file.
constexpr const char* kFlippedVariableCode = R"(import ezdxf, re, sys
drawing = ezdxf.new("R2018")
drawing.header["$DIMALTTZ"] = 1
drawing.header["$DIMDEC"] = 3
drawing.modelspace().add_line((0, 0), (5, 10))
drawing.saveas(sys.argv[1], fmt=sys.argv[2])
with open(sys.argv[1], "rb") as file:
    data = bytearray(file.read())
if sys.argv[2] == "bin":
    start = data.index(b"\t\0$DIMUPT\0")
    data[start] ^= 0x80
    print(start)
else:
    name = re.search(rb"\n *9\r?\n\$DIMUPT\r?\n", data)
    data[name.start() + 1:name.end()] = b"137\n4.5e-307\n"
    print(data[:name.start() + 1].count(b"\n") + 1)
with open(sys.argv[1], "wb") as file:
    file.write(data)
)";

constexpr const char* kPrintDimensionVariablesAndLines = R"(import ezdxf, sys
drawing = ezdxf.readfile(sys.argv[1])
print(drawing.header["$DIMALTTZ"], drawing.header["$DIMDEC"],
      *(f"{line.dxf.end.x:g},{line.dxf.end.y:g}" for line in drawing.modelspace().query("LINE")))
)";

// A variable of the header keeps its one value: what a damaged group code of the next variable's name leaves after it
// is dropped with a message, and another reader reads the saved drawing with the variables that came whole.
TEST_F(SavedDrawing, AVariableOfTheHeaderKeepsItsOneValueWhenTheNextOnesNameIsDamaged) {
    for (const auto& [format, place] : {std::pair(L"bin", L"Байт"), std::pair(L"asc", L"Строка")}) {
        SCOPED_TRACE(ToUtf8(format));
        const int code =
            std::stoi(Python(kFlippedVariableCode, L"C:\\flipped.dxf", os::Access::kWrite, ToUtf8(format)));
        const std::wstring said = Run(L"OPEN\nC:\\flipped.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        EXPECT_THAT(said, HasSubstr(Format(L"%s %d: лишние значения переменной $DIMALTTZ; пропущено значений: 2, "
                                           L"переменная прочитана.",
                                           place, code)));
        EXPECT_EQ(Python(kPrintDimensionVariablesAndLines, L"C:\\kept.dxf", os::Access::kRead), "1 3 5,10\n");
    }
}

// Made by another program, as a binary file: a line, the block «Опора» of a circle with a reference of it, and the
// sheet «Лист А»; then the first letter of the type of the start of the section that the second argument names is
// flipped. Prints where that record begins.
constexpr const char* kFlippedSectionStart = R"(import ezdxf, sys
drawing = ezdxf.new("R2018")
drawing.blocks.new("Опора").add_circle((0, 0), 5)
drawing.modelspace().add_line((1, 0), (1, 10))
drawing.modelspace().add_blockref("Опора", (50, 0))
drawing.layouts.rename("Layout1", "Лист А")
drawing.saveas(sys.argv[1], fmt="bin")
with open(sys.argv[1], "rb") as file:
    data = bytearray(file.read())
start = data.index(b"\0\0SECTION\0\2\0" + sys.argv[2].encode() + b"\0")
data[start + 2] ^= 0xF0
with open(sys.argv[1], "wb") as file:
    file.write(data)
print(start)
)";

// Prints the sheets, the kinds of what model space holds and how many entities the block «Опора» has.
constexpr const char* kPrintSheetsAndModel = R"(import ezdxf, sys
sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
print(*drawing.layouts.names_in_taborder(), *(entity.dxftype() for entity in drawing.modelspace()),
      len(drawing.blocks.get("Опора")))
)";

// A start of a section whose type a flipped byte spoiled still names its section: read as that start, it costs
// nothing of the section, whichever it is.
TEST_F(SavedDrawing, AFlippedByteOfASectionStartCostsNothingOfTheSection) {
    for (const char* section : {"TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
        SCOPED_TRACE(section);
        const int record = std::stoi(Python(kFlippedSectionStart, L"C:\\flipped.dxf", os::Access::kWrite, section));
        const std::wstring said = Run(L"OPEN\nC:\\flipped.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        EXPECT_THAT(said, HasSubstr(Format(L"Байт %d: запись неизвестного типа прочитана как начало раздела %s.", record,
                                           FromUtf8(section))));
        EXPECT_THAT(said, Not(HasSubstr(L"не на своем месте")));
        EXPECT_EQ(Python(kPrintSheetsAndModel, L"C:\\kept.dxf", os::Access::kRead), "Model Лист А LINE INSERT 1\n");
    }
}

// The first save over a binary original asks before a text file takes its place, and says why: the format alone, when
// nothing had to be mended in reading, or else what reading skipped or mended.
TEST_F(SavedDrawing, TheFirstSaveOverABinaryOriginalSaysWhyItAsks) {
    const std::wstring kFormatAlone = L"записан в двоичном формате DXF, а сохранится как текстовый DXF. "
                                      L"Заменить исходный файл?";
    const std::wstring kMended = L"был прочитан не полностью";
    Python(kLineFeeds, L"C:\\whole.dxf", os::Access::kWrite);
    const std::wstring whole = Run(L"OPEN\nC:\\whole.dwg\nQSAVE");
    EXPECT_THAT(whole, HasSubstr(kFormatAlone));
    EXPECT_THAT(whole, Not(HasSubstr(kMended)));
    Run(L":answer yes\nCLOSE");

    Python(kCutLetters, L"C:\\cut.dxf", os::Access::kWrite, "R2018 bin");
    const std::wstring cut = Run(L"OPEN\nC:\\cut.dwg\nQSAVE");
    EXPECT_THAT(cut, HasSubstr(kMended));
    EXPECT_THAT(cut, Not(HasSubstr(kFormatAlone)));
    Run(L":answer no");
}

// At the workbench, a save over what another program has saved since the drawing was read or saved here asks first:
// "Отмена" keeps the other program's file, "Нет" saves under another name, which is the drawing's from then on, and
// "Да" replaces the file. A drawing whose file nobody else wrote is saved without a question.
TEST_F(SavedDrawing, ASaveOverWhatAnotherProgramSavedSinceAsksFirst) {
    const auto anotherProgramSaves = [](const std::wstring& path) {
        GcDbDatabase theirs;
        theirs.appendToCurrentSpace(std::make_unique<GcDbCircle>(GcGePoint3d(50, 50), 5));
        EXPECT_TRUE(os::WriteFile(path, SerializeDrawing(theirs)));
        return os::ReadFile(path).value();
    };
    const auto lines = [](const std::wstring& path) {
        const LoadedDrawing drawing = ReadDrawing(os::FullPath(path));
        std::vector<std::wstring> kinds;
        for (const GcDbObjectId id : Open<GcDbBlockTableRecord>(drawing.database->modelSpaceId())->entityIds())
            kinds.emplace_back(Open<GcDbEntity>(id)->dxfName());
        return kinds;
    };
    struct AtTheWorkbench {
        AtTheWorkbench() { SetInteractive(true); }
        ~AtTheWorkbench() { SetInteractive(false); }
    } person;
    const std::wstring kQuestion = L"изменен другой программой после того, как чертеж был открыт или сохранен";

    Run(L"LINE 0,0 100,0\n\nSAVEAS\n:answer C:\\plan.dwg\nLINE 0,10 100,10\n\nQSAVE");
    EXPECT_THAT(Run(L"LINE 0,20 100,20\n\nQSAVE"), Not(HasSubstr(kQuestion)));
    const std::string theirs = anotherProgramSaves(L"C:\\plan.dwg");
    EXPECT_THAT(Run(L"LINE 0,30 100,30\n\nQSAVE"), HasSubstr(kQuestion));
    EXPECT_THAT(Run(L":answer cancel"), HasSubstr(L"не сохранен"));
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dwg"), theirs);

    Run(L"QSAVE\n:answer no\n:answer C:\\mine.dwg");
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dwg"), theirs);
    EXPECT_EQ(curDoc()->fileName(), os::FullPath(L"C:\\mine.dwg"));
    EXPECT_THAT(lines(L"C:\\mine.dwg"), ElementsAre(L"LINE", L"LINE", L"LINE", L"LINE"));

    anotherProgramSaves(L"C:\\mine.dwg");
    Run(L"LINE 0,40 100,40\n\nQSAVE\n:answer yes");
    EXPECT_THAT(lines(L"C:\\mine.dwg"), ElementsAre(L"LINE", L"LINE", L"LINE", L"LINE", L"LINE"));
}

// Made by another program, as a binary file when the second argument is "bin": two layers, two blocks and two
// applications whose names differ only in their last letters, "Ж" and "р", which a program cut to their first bytes,
// so that each pair reads the same; and a layer whose whole name is the one that the clash of the first two gives. A
// line on each of the first two layers, the second with XData of the second application that names its layer; the
// first block a line and the second a circle, and a reference of each, the second on the second layer, with XData of
// the first application and of a third, cut alike from "Пр№", that the file does not list; a text on the third layer.
constexpr const char* kNamesCutAlike = R"py(import ezdxf, sys
drawing = ezdxf.new("R2018")
space = drawing.modelspace()
for layer in ("СтенЖ", "Стенр", "Стен\ufffd (2)"):
    drawing.layers.add(layer)
for application in ("ПрЖ", "Прр"):
    drawing.appids.new(application)
drawing.blocks.new("БлокЖ").add_line((0, 0), (10, 0))
drawing.blocks.new("Блокр").add_circle((0, 0), 5)
space.add_line((0, 0), (100, 0), dxfattribs={"layer": "СтенЖ"})
space.add_line((0, 10), (100, 10), dxfattribs={"layer": "Стенр"}).set_xdata("Прр", [(1000, "x"), (1003, "Стенр")])
space.add_blockref("БлокЖ", (0, 50))
both = space.add_blockref("Блокр", (50, 50), dxfattribs={"layer": "Стенр"})
both.set_xdata("ПрЖ", [(1000, "а")])
both.set_xdata("Пр№", [(1000, "б")])
space.add_text("a", dxfattribs={"layer": "Стен\ufffd (2)"})
if sys.argv[2] == "bin":
    drawing.saveas(sys.argv[1], fmt="bin")
else:
    drawing.saveas(sys.argv[1], encoding="utf-8")
with open(sys.argv[1], "rb") as file:
    data = file.read()
for whole in ("СтенЖ", "Стенр", "БлокЖ", "Блокр", "ПрЖ", "Прр", "Пр№"):
    data = data.replace(whole.encode(), whole[:-1].encode() + whole[-1].encode()[:1])
with open(sys.argv[1], "wb") as file:
    file.write(data)
)py";

// Prints the layers and the blocks, then what model space holds, each followed by "|": a reference's block and layer
// with what the block holds, else the entity's layer; then the applications of its XData with the texts and layers
// they hold.
constexpr const char* kPrintNames = R"(import ezdxf, sys
sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
found = [" ".join(sorted(layer.dxf.name for layer in drawing.layers)),
         " ".join(sorted(block.name for block in drawing.blocks if not block.name.startswith("*")))]
for entity in drawing.modelspace():
    if entity.dxftype() == "INSERT":
        shapes = ",".join(shape.dxftype() for shape in drawing.blocks[entity.dxf.name])
        line = [f"INSERT {entity.dxf.name} {entity.dxf.layer} {shapes}"]
    else:
        line = [entity.dxftype(), entity.dxf.layer]
    if entity.xdata:
        line += [tag.value for tags in entity.xdata.data.values() for tag in tags if tag.code in (1000, 1001, 1003)]
    found.append(" ".join(line))
print(*found, sep="|", end="|")
)";

// Two records whose names one broken letter makes equal stay two: the later one takes a name of its own, which what
// names it follows, so each reference shows its own block and the XData of each application stays its own; the open
// names both names, and the first save asks.
TEST_F(SavedDrawing, TwoNamesThatABrokenLetterMakesEqualStayTwoRecords) {
    for (const char* form : {"asc", "bin"}) {
        SCOPED_TRACE(form);
        Python(kNamesCutAlike, L"C:\\alike.dxf", os::Access::kWrite, form);
        const std::wstring opened = Run(L"OPEN\nC:\\alike.dwg");
        struct Clash {
            const wchar_t *two, *named, *name;
            int number;
        };
        for (const auto& [two, named, name, number] : {
                 Clash{L"два слоя", L"слой этой строки назван", L"Стен\uFFFD", 2},
                 Clash{L"два блока", L"блок этой строки назван", L"Блок\uFFFD", 2},
                 Clash{L"два приложения", L"приложение этой строки названо", L"Пр\uFFFD", 2},
                 Clash{L"два приложения", L"приложение этой строки названо", L"Пр\uFFFD", 3},
             }) {
            EXPECT_THAT(opened, HasSubstr(Format(L"%s, чьи имена испорчены по-разному, читаются одинаково: «%s»; "
                                                 L"%s «%s (%d)».",
                                                 two, name, named, name, number)))
                << ToUtf8(opened);
        }
        EXPECT_EQ(CountOf(opened, L"читаются одинаково"), 4u) << ToUtf8(opened);
        // The layer whose name is whole keeps it; the one that was given that name takes another.
        EXPECT_THAT(opened, HasSubstr(L"имя «Стен\uFFFD (2)» записано в файле и без испорченных букв; запись, которая "
                                      L"звалась так до сих пор, теперь называется «Стен\uFFFD (2) (2)»."))
            << ToUtf8(opened);
        EXPECT_THAT(Run(L"QSAVE"), HasSubstr(L"Заменить исходный файл?"));
        Run(L":answer no\nSAVEAS\nC:\\kept.dwg");
        EXPECT_EQ(Python(kPrintNames, L"C:\\kept.dxf", os::Access::kRead),
                  "0 Defpoints Стен\uFFFD Стен\uFFFD (2) Стен\uFFFD (2) (2)|Блок\uFFFD Блок\uFFFD (2)|LINE Стен\uFFFD|"
                  "LINE Стен\uFFFD (2) (2) Пр\uFFFD (2) x Стен\uFFFD (2) (2)|INSERT Блок\uFFFD 0 LINE|"
                  "INSERT Блок\uFFFD (2) Стен\uFFFD (2) (2) CIRCLE Пр\uFFFD а Пр\uFFFD (3) б|TEXT Стен\uFFFD (2)|");
        EXPECT_THAT(Describe(L"C:\\kept.dxf"), HasSubstr("faults: 0\n"));
        const std::wstring reopened = Run(L"CLOSE\nOPEN\nC:\\kept.dwg");
        EXPECT_THAT(reopened, Not(HasSubstr(L"Строка"))) << ToUtf8(reopened);
        Run(L"CLOSE");
    }
}

// Made by another program in an older version, the second argument, as a binary file when the third is "bin": the
// layer «Оси», the text style «Шрифт» and the block «Опора» of a circle and a letter on that layer in that style; a
// line, a text and a reference of the block on the layer; the UCS «Система», current in the header. Beyond R12, a
// point with XData of the application «Проба» that names the layer and the block, a dictionary «Опоры» with an entry
// «Опора», and the multiline style «Стена» of two lines and the style as that of dimension texts, current in the
// header. The writer spells each letter that its code page lacks as "\U+041e".
constexpr const char* kEscapedNames = R"py(import ezdxf, sys
path, version, form = sys.argv[1:4]
drawing = ezdxf.new(version)
drawing.layers.add("Оси", color=1)
drawing.styles.add("Шрифт", font="osifont.ttf")
block = drawing.blocks.new("Опора")
block.add_circle((0, 0), 5, dxfattribs={"layer": "Оси"})
block.add_text("О", dxfattribs={"layer": "Оси", "style": "Шрифт"})
space = drawing.modelspace()
space.add_line((0, 0), (100, 0), dxfattribs={"layer": "Оси"})
space.add_text("Ось А", dxfattribs={"layer": "Оси", "style": "Шрифт"})
space.add_blockref("Опора", (50, 0), dxfattribs={"layer": "Оси"})
drawing.ucs.new("Система")
drawing.header["$UCSNAME"] = "Система"
if version != "R12":
    drawing.appids.new("Проба")
    space.add_point((1, 1)).set_xdata("Проба", [(1003, "Оси"), (1000, "Опора")])
    drawing.rootdict.get_required_dict("Опоры").add_xrecord("Опора")
    wall = drawing.mline_styles.new("Стена")
    wall.elements.append(0.5)
    wall.elements.append(-0.5)
    drawing.header["$CMLSTYLE"] = "Стена"
    drawing.header["$DIMTXSTY"] = "Шрифт"
drawing.saveas(path, fmt="bin" if form == "bin" else "asc")
with open(path, "rb") as file:
    assert b"\\U+041e\\U+0441\\U+0438" in file.read()
)py";

// Prints, each followed by "|", what model space and the block «Опора» hold: where, the kind and the layer, a text's
// style and value, a reference's block, the application of XData with its layer and texts; then the dictionaries
// beyond the standard ones, with their entries; the current UCS, multiline style and style of dimension texts that
// the header names; last, the names that the entities, XData and header give and the tables lack.
constexpr const char* kPrintEscapedNames = R"py(import ezdxf, sys
sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
found, missing = [], []
def named(name, table):
    if name not in table:
        missing.append(name)
    return name
for where, block in (("model", drawing.modelspace()), ("Опора", drawing.blocks.get("Опора"))):
    for entity in block if block is not None else []:
        line = [where, entity.dxftype(), named(entity.dxf.layer, drawing.layers)]
        if entity.dxftype() == "TEXT":
            line += [named(entity.dxf.style, drawing.styles), entity.dxf.text]
        if entity.dxftype() == "INSERT":
            line.append(named(entity.dxf.name, drawing.blocks))
        for application, tags in (entity.xdata.data.items() if entity.xdata else ()):
            line.append(named(application, drawing.appids))
            line += [named(tag.value, drawing.layers) if tag.code == 1003 else tag.value for tag in tags[1:]]
        found.append(" ".join(line))
for key, dictionary in drawing.rootdict.items():
    if not key.startswith(("ACAD_", "EZDXF_")):
        found.append(" ".join(["dictionary", key, *dictionary.keys()]))
header = (("$UCSNAME", drawing.ucs), ("$CMLSTYLE", drawing.mline_styles), ("$DIMTXSTY", drawing.styles))
names = [named(drawing.header[name], table) for name, table in header if name in drawing.header]
found.append(" ".join(["header", *names]))
print(*found, "missing: " + " ".join(missing), sep="|", end="|")
)py";

// An older version spells the letters that its code page lacks as escapes: each name is read as its letters once,
// wherever it stands, and the drawing saved writes it as its own version does, in the table, in what names it, in
// XData, dictionaries and the header, so another reader finds every layer, style, block, UCS and application that the
// drawing names.
TEST_F(SavedDrawing, EscapedNamesOfAnOlderVersionAreSavedInOneSpellingThatEveryReferenceFinds) {
    const std::string common = "model LINE Оси|model TEXT Оси Шрифт Ось А|model INSERT Оси Опора|";
    const std::string block = "Опора CIRCLE Оси|Опора TEXT Оси Шрифт О|";
    for (const char* version : {"R12", "R2000", "R2004"}) {
        for (const char* form : {"asc", "bin"}) {
            SCOPED_TRACE(std::string(version) + " " + form);
            Python(kEscapedNames, L"C:\\old.dxf", os::Access::kWrite, std::string(version) + " " + form);
            Run(L"OPEN\nC:\\old.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
            const bool isR12 = std::string_view(version) == "R12";
            EXPECT_EQ(Python(kPrintEscapedNames, L"C:\\kept.dxf", os::Access::kRead),
                      common + (isR12 ? "" : "model POINT 0 Проба Оси Опора|") + block +
                          (isR12 ? "header Система|" : "dictionary Опоры Опора|header Система Стена Шрифт|") +
                          "missing: |");
            EXPECT_THAT(Describe(L"C:\\kept.dxf"), HasSubstr("faults: 0\n"));
            // Saved whole, it saves again to the same file.
            Run(L"OPEN\nC:\\kept.dwg\nSAVEAS\nC:\\again.dwg\nCLOSE");
            EXPECT_EQ(os::ReadFile(L"C:\\again.dwg"), os::ReadFile(L"C:\\kept.dwg"));
        }
    }
}

// Made by another program in R2010: a line in model space, and the record of the layout dictionary cut after its first
// key, «Model», whose handle is lost; the record runs on with the entries of the dictionary of materials, ByBlock,
// ByLayer and Global. With the second argument "lost" the lines between are lost, the head of that dictionary's own
// record among them; with "kept" its record stays whole. Prints the entries of the dictionary of materials: each key
// and the handle of its object.
constexpr const char* kCutLayouts = R"py(import sys
import ezdxf
path, materials = sys.argv[1:3]
drawing = ezdxf.new("R2010")
drawing.modelspace().add_line((0, 0), (10, 0))
drawing.saveas(path)
with open(path, encoding="utf-8") as file:
    text = file.read()
def record(key):
    return text.index(f"  0\nDICTIONARY\n  5\n{drawing.rootdict[key].dxf.handle}\n")
cut = text.index("  3\nModel\n", record("ACAD_LAYOUT")) + len("  3\nModel\n")
entries = text.index("100\nAcDbDictionary\n", record("ACAD_MATERIAL"))
assert cut < record("ACAD_MATERIAL")
if materials == "kept":
    text = text[:cut] + text[entries:text.index("  0\n", entries)] + text[text.index("  0\n", cut):]
else:
    text = text[:cut] + text[entries:]
with open(path, "w", encoding="utf-8") as file:
    file.write(text)
print(*(f"{key}:{entry.dxf.handle}" for key, entry in sorted(drawing.rootdict["ACAD_MATERIAL"].items())))
)py";

constexpr const char* kPrintMaterials = R"py(import sys
import ezdxf
drawing = ezdxf.readfile(sys.argv[1])
print(*(f"{key}:{entry.dxf.handle}" for key, entry in sorted(drawing.rootdict["ACAD_MATERIAL"].items())))
)py";

// An entry of a dictionary without a handle, or with that of an object of another kind than the dictionary holds, is
// dropped and named. Its object stays with what else owns it, and goes with the objects that nothing owns otherwise.
// The layouts that the layout dictionary owns are listed in it again, that of model space among them, so that the
// saved drawing reads back in another reader with the sheet it had.
TEST_F(SavedDrawing, ADamagedLayoutDictionaryKeepsItsLayoutsAndDropsWhatItCannotHold) {
    const std::wstring dropped[] = {
        L"Словарь ACAD_LAYOUT: удалены элементы без ссылки на объект: «Model».",
        L"Словарь ACAD_LAYOUT хранит объекты LAYOUT; удалены элементы, указывающие на другие: «ByBlock» (MATERIAL), "
        L"«ByLayer» (MATERIAL), «Global» (MATERIAL).",
    };
    for (const std::string materials : {"lost", "kept"}) {
        SCOPED_TRACE(materials);
        const std::string original = Python(kCutLayouts, L"C:\\cut.dxf", os::Access::kWrite, materials);
        const std::wstring opened = Run(L"OPEN\nC:\\cut.dwg\nSAVEAS\nC:\\kept.dwg\nCLOSE");
        for (const std::wstring& message : dropped) EXPECT_THAT(opened, HasSubstr(message)) << ToUtf8(opened);
        EXPECT_EQ(CountOf(opened, L"Пропущено объектов без владельца: 3."), materials == "lost" ? 1u : 0u);
        const std::string facts = Describe(L"C:\\kept.dxf");
        for (const char* line :
             {"faults: 0\n", "layout Model viewports=0\n", "layout Layout1 viewports=1 ", "count model LINE 0 1\n"})
            EXPECT_THAT(facts, HasSubstr(line));
        EXPECT_THAT(facts, Not(HasSubstr("layout Лист"))) << "no sheet is made in place of the one the file has";
        if (materials == "kept") {
            EXPECT_EQ(Python(kPrintMaterials, L"C:\\kept.dxf", os::Access::kRead), original);
        }
    }
}

// Made by another program, as a text file (the first argument) and as a binary one (the second): XData of the
// application ACAD on the head of every table, after its count and all else, as some programs write it.
constexpr const char* kTableHeadXData = R"(import io, sys
import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader, tag_compiler
from ezdxf.lldxf.tagwriter import BinaryTagWriter
drawing = ezdxf.new("R2018")
drawing.modelspace().add_line((0, 0), (10, 0))
stream = io.StringIO()
drawing.write(stream)
text = stream.getvalue()
for table in ("VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"):
    head = text.index(f"  0\nTABLE\n  2\n{table}\n")
    end = text.index("  0\n", head + 1)
    text = text[:end] + f"1001\nACAD\n1000\n{table}\n1071\n42\n" + text[end:]
with open(sys.argv[1], "w") as file:
    file.write(text)
with open(sys.argv[2], "wb") as file:
    writer = BinaryTagWriter(file, dxfversion="AC1032", write_handles=True, encoding="utf8")
    writer.write_signature()
    for tag in tag_compiler(iter(ascii_tags_loader(io.StringIO(text)))):
        writer.write_tag(tag)
)";

// Prints the XData on the head of each table: the table's name, then the items, each head followed by "|".
constexpr const char* kPrintHeadXData = R"(import ezdxf, sys
drawing = ezdxf.readfile(sys.argv[1])
for table in (drawing.viewports, drawing.linetypes, drawing.layers, drawing.styles, drawing.views, drawing.ucs,
              drawing.appids, drawing.dimstyles, drawing.block_records):
    head = table.head
    print(head.dxf.name, *(tag.value for tag in head.xdata.data["ACAD"]) if head.xdata else [], end="|")
)";

// The XData of a table's head is the head's: nothing is skipped on the way in, it is written back where it was, and
// what the product saved reopens, and is saved in place, without a word.
TEST_F(SavedDrawing, XDataOnATablesHeadStaysTheHeads) {
    std::string expected;
    for (const char* table : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"})
        expected += std::string(table) + " ACAD " + table + " 42|";
    Python(kTableHeadXData, L"C:\\heads.dxf", os::Access::kWrite,
           "'" + os::NativePath(L"C:\\binary.dxf", os::Access::kWrite) + "'");
    for (const wchar_t* name : {L"heads", L"binary"}) {
        SCOPED_TRACE(ToUtf8(name));
        const std::wstring original = L"C:\\" + std::wstring(name) + L".dxf";
        ASSERT_EQ(Python(kPrintHeadXData, original.c_str(), os::Access::kRead), expected);
        const std::wstring opened = Run(L"OPEN\n" + original);
        EXPECT_THAT(opened, Not(HasSubstr(L"пропущен"))) << ToUtf8(opened);
        Run(L"SAVEAS\nC:\\kept.dwg\nCLOSE");
        EXPECT_EQ(Python(kPrintHeadXData, L"C:\\kept.dxf", os::Access::kRead), expected);

        const std::wstring reopened = Run(L"OPEN\nC:\\kept.dwg\nLINE\n0,0\n5,5\n\nQSAVE\nCLOSE");
        EXPECT_THAT(reopened, Not(HasSubstr(L"Строка"))) << ToUtf8(reopened);
        EXPECT_THAT(reopened, Not(HasSubstr(L"Заменить исходный файл"))) << ToUtf8(reopened);
        EXPECT_EQ(Python(kPrintHeadXData, L"C:\\kept.dxf", os::Access::kRead), expected);
    }
}

// Made by another program: a line from 0,0 to 90000,90000 under the extents of a box of 5,5 to 6,6, or with no
// extents in the header when the second argument is "none".
constexpr const char* kFarLine = R"(import re, sys
import ezdxf
drawing = ezdxf.new("R2018")
drawing.modelspace().add_line((0, 0), (90000, 90000))
drawing.saveas(sys.argv[1])
with open(sys.argv[1]) as file:
    text = file.read()
stale = {"EXTMIN": 5, "EXTMAX": 6}
text = re.sub(r"  9\n\$(EXTMIN|EXTMAX)\n 10\n.*\n 20\n.*\n 30\n.*\n",
              lambda found: "" if sys.argv[2] == "none" else
              "  9\n${0}\n 10\n{1}\n 20\n{1}\n 30\n0\n".format(found[1], stale[found[1]]), text)
with open(sys.argv[1], "w") as file:
    file.write(text)
)";

// Prints the extents that the header gives, each as x,y,z or "none".
constexpr const char* kPrintExtents = R"(import ezdxf, sys
header = ezdxf.readfile(sys.argv[1]).header
print(*(",".join(f"{value:g}" for value in header[name]) if name in header else "none"
        for name in ("$EXTMIN", "$EXTMAX")), end="")
)";

// Other programs zoom to the extents of the header, so each save writes those of what model space holds, whatever the
// drawing had before.
TEST_F(SavedDrawing, TheHeaderGivesTheExtentsOfWhatIsDrawn) {
    Python(kFarLine, L"C:\\stale.dxf", os::Access::kWrite, "stale");
    Python(kFarLine, L"C:\\none.dxf", os::Access::kWrite, "none");
    ASSERT_EQ(Python(kPrintExtents, L"C:\\stale.dxf", os::Access::kRead), "5,5,0 6,6,0");
    ASSERT_EQ(Python(kPrintExtents, L"C:\\none.dxf", os::Access::kRead), "none none");
    struct Case {
        const wchar_t* script;
        const char* expected;
    };
    int saves = 0;
    for (const Case& test : {
             // A circle round -100,-50 of radius 10 in the new drawing.
             Case{L"LINE\n0,0\n90000,90000\n\nCIRCLE\n-100,-50\n10", "-110,-60,0 90000,90000,0"},
             Case{L"OPEN\nC:\\stale.dwg", "0,0,0 90000,90000,0"},
             Case{L"OPEN\nC:\\none.dwg", "0,0,0 90000,90000,0"},
             // What other programs take for a drawing without extents.
             Case{L"ERASE\nALL\n\n", "1e+20,1e+20,1e+20 -1e+20,-1e+20,-1e+20"},
         }) {
        const std::wstring saved = L"C:\\saved" + std::to_wstring(++saves) + L".dxf";
        Run(std::wstring(test.script) + L"\nSAVEAS\n" + saved);
        EXPECT_EQ(Python(kPrintExtents, saved.c_str(), os::Access::kRead), test.expected) << ToUtf8(test.script);
    }
}

// Made by another program: three lines of layer WALLS, two texts and two dimensions of 3 and 30, where the second line
// repeats the handle of the layer and the second text that of the first, and both dimensions name one block that the
// file lacks. Prints each record that repeats a handle: its line, type and handle, and the line of the first holder.
constexpr const char* kRepeatedHandles = R"(import io, re, sys
import ezdxf
drawing = ezdxf.new("R2000")
drawing.layers.add("WALLS")
space = drawing.modelspace()
for x in (0, 10, 20):
    space.add_line((x, 0), (x, 5), dxfattribs={"layer": "WALLS"})
space.add_text("A-1", dxfattribs={"layer": "WALLS"})
space.add_text("B-2")
dimensions = [space.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(length, 0)) for length in (3, 30)]
for dimension in dimensions:
    dimension.render()
    drawing.blocks.delete_block(dimension.dimension.dxf.geometry, safe=False)
    dimension.dimension.dxf.geometry = "*D1"
stream = io.StringIO()
drawing.write(stream)
text = stream.getvalue()
def records(kind):
    return [(match.start(1), match.group(2)) for match in re.finditer(rf"  0\n({kind})\n  5\n([0-9A-F]+)\n", text)]
def line(at):
    return text.count("\n", 0, at) + 1
layer = next(record for record in records("LAYER") if f"  2\nWALLS\n" in text[record[0]:record[0] + 200])
for (holder, handle), (at, own) in ((layer, records("LINE")[1]), (records("TEXT")[0], records("TEXT")[1])):
    text = text[:at] + text[at:].replace(f"  5\n{own}\n", f"  5\n{handle}\n", 1)
    print(line(at), text[at:text.index("\n", at)], handle, line(holder), end=" ")
with open(sys.argv[1], "w") as file:
    file.write(text)
)";

// Prints what model space holds, sorted, each followed by "|": a line's layer and ends, a text's layer and value, a
// dimension's measurement and the number its own block shows; then how many blocks the dimensions name.
constexpr const char* kPrintModel = R"(import re, sys
import ezdxf
drawing = ezdxf.readfile(sys.argv[1])
found, blocks = [], set()
for entity in drawing.modelspace():
    kind, layer = entity.dxftype(), entity.dxf.layer
    if kind == "LINE":
        start, end = entity.dxf.start, entity.dxf.end
        found.append(f"LINE {layer} {start.x:g},{start.y:g} {end.x:g},{end.y:g}")
    elif kind == "TEXT":
        found.append(f"TEXT {layer} {entity.dxf.text}")
    elif kind == "DIMENSION":
        blocks.add(entity.dxf.geometry)
        texts = drawing.blocks[entity.dxf.geometry].query("MTEXT")
        shown = [float(re.sub(r"[^0-9.]", "", text.plain_text())) for text in texts]
        found.append(f"DIMENSION {entity.get_measurement():g} " + " ".join(f"{value:g}" for value in shown))
print(*sorted(found), f"blocks {len(blocks)}", sep="|", end="|")
)";

// A record that repeats another's handle is kept under a new one, and a dimension whose block is missing gets a block
// of its own: the open names what it mended, the first save over the original asks, and the saved drawing holds all.
TEST_F(SavedDrawing, ADrawingWhoseHandlesRepeatComesBackWholeAndTheOpenSaysWhatItMended) {
    std::istringstream repeats(Python(kRepeatedHandles, L"C:\\repeats.dxf", os::Access::kWrite));
    const std::wstring opened = Run(L"OPEN\nC:\\repeats.dwg");
    size_t named = 0;
    for (std::string at, type, handle, holder; repeats >> at >> type >> handle >> holder; ++named) {
        const std::wstring message =
            Format(L"Строка %s: запись %s повторяет метку %s записи со строки %s; она получила новую метку.",
                   FromUtf8(at), FromUtf8(type), FromUtf8(handle), FromUtf8(holder));
        EXPECT_THAT(opened, HasSubstr(message)) << ToUtf8(opened);
    }
    EXPECT_EQ(named, 2u);
    EXPECT_EQ(CountOf(opened, L"повторяет метку"), named);

    EXPECT_THAT(Run(L"QSAVE"), HasSubstr(L"Заменить исходный файл?"));
    Run(L":answer no\nSAVEAS\nC:\\kept.dwg");
    EXPECT_EQ(Python(kPrintModel, L"C:\\kept.dxf", os::Access::kRead),
              "DIMENSION 3 3|DIMENSION 30 30|LINE WALLS 0,0 0,5|LINE WALLS 10,0 10,5|LINE WALLS 20,0 20,5|"
              "TEXT 0 B-2|TEXT WALLS A-1|blocks 2|");
    EXPECT_THAT(Describe(L"C:\\kept.dxf"), HasSubstr("faults: 0\n"));
}

// Made by another program: a sheet without viewports, and one of A2 with the viewport that stands for it and another.
constexpr const char* kSheets = R"(import ezdxf, sys
drawing = ezdxf.new("R2013")
sheet = drawing.layouts.new("Узлы")
sheet.page_setup(size=(594, 420), margins=(0, 0, 0, 0), scale=(1, 1))
sheet.add_viewport(center=(100, 100), size=(100, 50), view_center_point=(0, 0), view_height=50)
drawing.saveas(sys.argv[1])
)";

// A sheet has the viewport that stands for it, which another reader takes for the sheet: a sheet that has none gets
// one that shows its paper, while one that has it keeps it as it came. Selecting all on a sheet leaves it out.
TEST_F(SavedDrawing, EachSheetHasTheViewportThatStandsForIt) {
    Python(kSheets, L"C:\\sheets.dxf", os::Access::kWrite);
    Run(L"OPEN\nC:\\sheets.dwg\n(setvar \"CTAB\" \"Узлы\")");
    EXPECT_THAT(Run(L"ERASE\nALL\n\n"), HasSubstr(L"Найдено: 1,"));
    Run(L"SAVEAS\nC:\\kept.dwg");
    const std::string facts = Describe(L"C:\\kept.dxf");
    EXPECT_THAT(facts, HasSubstr("faults: 0\n"));
    // The other program's own sheet of A3 across, and its A2 sheet with a tenth more than the paper in view.
    EXPECT_THAT(facts,
                HasSubstr("layout Layout1 viewports=1 sheet=210,148.5 size=420,297 view=210,148.5 height=297\n"));
    EXPECT_THAT(facts, HasSubstr("layout Узлы viewports=1 sheet=297,210 size=653.4,462 view=297,210 height=462\n"));

    // Read again, the added one is the sheet's own.
    Run(L"CLOSE\nOPEN\nC:\\kept.dwg\nSAVEAS\nC:\\again.dwg");
    const auto first = os::ReadFile(L"C:\\kept.dxf");
    const auto again = os::ReadFile(L"C:\\again.dxf");
    ASSERT_TRUE(first && again);
    EXPECT_TRUE(*first == *again) << "the second save differs";
}

// The view that a save writes: what the window showed of model space, which another program opens the drawing with.
struct SavedView : SavedDrawing {
    // How the independent reader prints the shape of the window, or `fallback`, the file's own, without one.
    static std::string WindowAspect(double fallback) {
        const CRect window = gcedGetDrawingView()->GetClientRect();
        const double aspect = window.IsRectEmpty() ? fallback : static_cast<double>(window.Width()) / window.Height();
        char text[32];
        std::snprintf(text, sizeof text, "aspect=%.6g", aspect);
        return text;
    }

    static bool SameFile(const wchar_t* one, const wchar_t* other) {
        const auto first = os::ReadFile(one);
        const auto second = os::ReadFile(other);
        return first && second && *first == *second;
    }
};

// A box of 100 by 400 around 150,300 is shown 400 high, whatever the window's shape, unless it is four times as
// tall as wide.
constexpr const wchar_t* kZoomToTallBox = L"ZOOM\n100,100\n200,500";

TEST_F(SavedView, IsWhatTheWindowShowedOfTheModelAndStaysWhileNobodyLooks) {
    Run(L"LINE\n0,0\n1000,500\n\n");
    Run(L"SAVEAS\nC:\\unseen.dwg");
    EXPECT_THAT(Describe(L"C:\\unseen.dxf"), HasSubstr("vport *Active center=210,148.5 height=297 aspect=1.5\n"))
        << "a drawing never shown keeps the view it was made with";

    Run(kZoomToTallBox);
    // On a sheet, the model's view stays what it was.
    Run(L"(setvar \"CTAB\" \"Лист1\")\nZOOM\n0,0\n10,10\nSAVEAS\nC:\\shown.dwg");
    const std::string facts = Describe(L"C:\\shown.dxf");
    EXPECT_THAT(facts, HasSubstr("vport *Active center=150,300 height=400 " + WindowAspect(1.5) + "\n"));
    EXPECT_THAT(facts, Not(HasSubstr("$VIEWCTR")));  // our drawings have no view in the header

    Run(L"SAVEAS\nC:\\again.dwg");
    EXPECT_TRUE(SameFile(L"C:\\shown.dxf", L"C:\\again.dxf")) << "the view did not change, nor may the file";
}

// Made by another program: a window split in two, a named view and the view in the header.
constexpr const char* kSplitWindow = R"(import ezdxf, sys
drawing = ezdxf.new("R2013")
drawing.modelspace().add_line((0, 0), (1000, 500))
left = drawing.viewports.get("*Active")[0]
left.dxf.center, left.dxf.height, left.dxf.aspect_ratio = (5, 5), 10, 2
left.dxf.lower_left, left.dxf.upper_right = (0, 0), (0.5, 1)
drawing.viewports.add("*Active", dxfattribs={"center": (7, 7), "height": 9, "lower_left": (0.5, 0)})
drawing.viewports.add("Saved", dxfattribs={"center": (3, 4), "height": 6})
drawing.saveas(sys.argv[1])
# The reader has no setting for the variables of the view, so they are put into the text.
with open(sys.argv[1]) as file:
    text = file.read()
version = "  9\n$ACADVER\n  1\nAC1027\n"
text = text.replace(version, version + "  9\n$VIEWCTR\n 10\n5.0\n 20\n5.0\n  9\n$VIEWSIZE\n 40\n10.0\n")
with open(sys.argv[1], "w") as file:
    file.write(text)
)";

TEST_F(SavedView, OfAnotherProgramsDrawingReplacesOnlyItsCurrentView) {
    Python(kSplitWindow, L"C:\\split.dxf", os::Access::kWrite);

    Run(L"OPEN\nC:\\split.dwg\nSAVEAS\nC:\\kept.dwg");
    std::string facts = Describe(L"C:\\kept.dxf");
    for (const char* line : {"vport *Active center=5,5 height=10 aspect=2\n", "vport *Active center=7,7 height=9 ",
                             "vport Saved center=3,4 height=6 ", "header $VIEWCTR 5,5\n", "header $VIEWSIZE 10\n"})
        EXPECT_THAT(facts, HasSubstr(line)) << "opened and saved without being looked at";

    Run(kZoomToTallBox);
    Run(L"SAVEAS\nC:\\zoomed.dwg");
    facts = Describe(L"C:\\zoomed.dxf");
    const std::string current = "vport *Active center=150,300 height=400 " + WindowAspect(2) + "\n";
    for (const std::string& line :
         {current, std::string("vport *Active center=7,7 height=9 "), std::string("vport Saved center=3,4 height=6 "),
          std::string("header $VIEWCTR 150,300\n"), std::string("header $VIEWSIZE 400\n")})
        EXPECT_THAT(facts, HasSubstr(line));
    EXPECT_LT(facts.find(current), facts.find("vport *Active center=7,7")) << "the current tile stays the first";
}

// Made by another program: a line from 0,0 to 1000,500 and the view it was saved with, given by the arguments
// "center-x center-y height aspect", then its target "x y" and its direction "x y z" if they are given, and the
// header's view, "x y size", when a third argument is given.
constexpr const char* kViewedLine = R"(import ezdxf, sys
drawing = ezdxf.new("R2013")
drawing.modelspace().add_line((0, 0), (1000, 500))
x, y, height, aspect, *seen = (float(value) for value in sys.argv[2].split())
active = drawing.viewports.get("*Active")[0]
active.dxf.center, active.dxf.height, active.dxf.aspect_ratio = (x, y), height, aspect
if seen:
    active.dxf.target = (seen[0], seen[1], 0)
if len(seen) > 2:
    active.dxf.direction = tuple(seen[2:5])
drawing.saveas(sys.argv[1])
if len(sys.argv) > 3:
    x, y, size = sys.argv[3].split()
    with open(sys.argv[1]) as file:
        text = file.read()
    version = "  9\n$ACADVER\n  1\nAC1027\n"
    header = f"  9\n$VIEWCTR\n 10\n{x}\n 20\n{y}\n  9\n$VIEWSIZE\n 40\n{size}\n"
    with open(sys.argv[1], "w") as file:
        file.write(text.replace(version, version + header))
)";

// A drawing opens where it was left: the view it was saved with, all of it whatever the shape of the window, unless
// that is no real view or shows nothing of the drawing, which is then shown whole.
TEST_F(SavedView, IsWhereADrawingOpensWhenItShowsSomeOfIt) {
    const CRect window = gcedGetDrawingView()->GetClientRect();
    const double aspect = window.IsRectEmpty() ? 1 : static_cast<double>(window.Width()) / window.Height();
    // The line's box 0,0 to 1000,500 with a margin of 2 % of 1000 on each side.
    const ViewArea whole{{500, 250, 0}, std::max(540.0, 1040 / aspect)};
    struct Case {
        const char* view;
        const char* header;
        ViewArea expected;
        const char* why;
    };
    const Case kCases[] = {
        {"200 100 50 2", "", {{200, 100, 0}, std::max(50.0, 100 / aspect)}, "a box of 100 by 50 on the line"},
        {"200 100 50 0", "", {{200, 100, 0}, 50}, "no aspect: the window's"},
        {"5000 5000 50 2", "", whole, "a box that misses the line"},
        {"210 148.5 297 1.5", "", whole, "the view that a drawing starts with, which nobody chose"},
        {"200 100 0 2", "", whole, "no height"},
        {"200 100 1e300 2", "", whole, "a width beyond any number"},
        {"200 100 0 2", "700 350 100", {{700, 350, 0}, 100}, "the header's view, when the record's is none"},
        {"100 50 50 2 100 50", "", {{200, 100, 0}, std::max(50.0, 100 / aspect)}, "a centre seen from the target"},
        {"200 100 50 2 0 0 1 0 0", "200 100 50", whole, "a view from the side, which the header's repeats"},
        {"5000 5000 50 2", "9000 0 10", whole, "neither shows the line"},
    };
    for (const Case& test : kCases) {
        const std::string arguments =
            std::string("'") + test.view + "'" + (*test.header ? std::string(" '") + test.header + "'" : "");
        Python(kViewedLine, L"C:\\viewed.dxf", os::Access::kWrite, arguments);
        Run(L"CLOSE\nOPEN\nC:\\viewed.dwg");
        Do([] { gcedZoomSaved(); });
        EXPECT_THAT(curDoc()->view().center, IsNear(test.expected.center.x, test.expected.center.y, 1e-6)) << test.why;
        EXPECT_NEAR(curDoc()->view().height, test.expected.height, 1e-6) << test.why;
    }

    // Our own save, zoomed in, comes back as it was left, seen from straight above whatever the file had.
    Python(kViewedLine, L"C:\\viewed.dxf", os::Access::kWrite, "'100 50 50 2 100 50 1 1 1'");
    Run(L"CLOSE\nOPEN\nC:\\viewed.dwg\n" + std::wstring(kZoomToTallBox) + L"\nSAVEAS\nC:\\left.dwg");
    constexpr const char* kPrintView = R"(import ezdxf, sys
active = ezdxf.readfile(sys.argv[1]).viewports.get("*Active")[0].dxf
print(active.center, active.height, active.target, active.direction, active.view_twist)
)";
    EXPECT_EQ(Python(kPrintView, L"C:\\left.dxf", os::Access::kRead),
              "(150.0, 300.0, 0.0) 400.0 (0.0, 0.0, 0.0) (0.0, 0.0, 1.0) 0.0\n");
    Run(L"CLOSE\nOPEN\nC:\\left.dwg");
    Do([] { gcedZoomSaved(); });
    EXPECT_THAT(curDoc()->view().center, IsNear(150, 300, 1e-6));
    EXPECT_NEAR(curDoc()->view().height, 400, 1e-6);
}

// What the window showed of a sheet is the view of the viewport that stands for it, where the sheet opens again.
TEST_F(SavedView, OfASheetIsThatOfItsViewportAndWhereItOpens) {
    const CRect window = gcedGetDrawingView()->GetClientRect();
    const double aspect = window.IsRectEmpty() ? 0 : static_cast<double>(window.Width()) / window.Height();
    // A box of 100 by 50 at 50,25 in a window of that shape; without a window, in one of the A3 paper's.
    const double height = std::max(50.0, 100 / (aspect > 0 ? aspect : 1));
    const double width = height * (aspect > 0 ? aspect : 420.0 / 297);
    Run(L"LINE\n0,0\n1000,500\n\n(setvar \"CTAB\" "
        L"\"Лист1\")\nLINE\n0,0\n400,250\n\nZOOM\n0,0\n100,50\nSAVEAS\nC:\\sheet.dwg");
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "layout Лист1 viewports=1 sheet=50,25 size=%.6g,%.6g view=50,25 height=%.6g\n", width, height,
                  height);
    EXPECT_THAT(Describe(L"C:\\sheet.dxf"), HasSubstr(expected));

    Run(L"CLOSE\nOPEN\nC:\\sheet.dwg");
    ASSERT_EQ(Db().currentSpaceId(), Db().paperSpaceId());
    Do([] { gcedZoomSaved(); });
    EXPECT_THAT(curDoc()->view().center, IsNear(50, 25, 1e-6));
    EXPECT_NEAR(curDoc()->view().height, height, 1e-6);
}

}  // namespace
