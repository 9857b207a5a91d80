// What we write: it comes back as it was, and another reader takes it.
#include <sys/resource.h>

#include <csignal>
#include <set>
#include <sstream>

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dxf/SpaceExtents.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"
#include "Tests/Platform/Database/Dxf/DxfFixture.h"
#include "Tests/Support/GeometryMatchers.h"
#include "Tests/Support/TestHome.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

std::string Audit(const GcDbDatabase& database) {
    const TestHome home;
    EXPECT_EQ(WriteDrawing(database, L"C:\\plan.dwg"), std::nullopt);
    const ProgramResult result = RunProgram("/usr/bin/python3 '" + SourcePath("Tests/Support/audit_drawing.py") +
                                            "' '" + home.NativeFolder() + "/C/plan.dxf'");
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

template <class T>
Opened<T> Add(GcDbDatabase& database) {
    return database.appendToCurrentSpace(std::make_unique<T>());
}

GcDbObjectId FirstFieldHolder(const GcDbDatabase& database) {
    for (const GcDbObjectId id : ModelIds(database)) {
        if (const auto* text = Peek<GcDbText>(id); text && text->hasFields()) return id;
    }
    return {};
}

}  // namespace

TEST(DxfSaving, AnotherReaderFindsNoFaultAndReadsOurTexts) {
    const std::string report = Audit(*MakeDrawingOfEverything());
    for (const char* line :
         {"faults: 0\n", "layouts: Model Лист1 Разрезы\n",
          "kinds: ARC CIRCLE DIMENSION ELLIPSE HATCH INSERT LEADER LINE LWPOLYLINE MLINE MTEXT POINT "
          "POLYLINE SOLID SPLINE TEXT TOLERANCE VIEWPORT XLINE\n",
          "text: Отметка ±0,000\n", "mtext: Примечание\\Pвторая строка\n", "attribute: ПОЗИЦИЯ К-12\n",
          "xdata: Quorin Балка Б-1 2.5 100000 \n"}) {
        EXPECT_THAT(report, HasSubstr(line));
    }
}

TEST(DxfSaving, EveryObjectKeepsItsHandleAndEveryEntityItsPicture) {
    const auto before = MakeDrawingOfEverything();
    const auto after = Reload(*before);
    for (const GcDbObjectId id : before->objectIds()) {
        if (!id.isAlive()) continue;
        const GcDbObject& original = *Peek(id);
        SCOPED_TRACE(ToUtf8(original.dxfName()));
        const GcDbObject* loaded = Peek(after->idFromHandle(id.handle()));
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(typeid(*loaded), typeid(original));
        EXPECT_EQ(loaded->ownerId().handle(), original.ownerId().handle());
        EXPECT_EQ(loaded->xData(), original.xData());
        EXPECT_EQ(loaded->persistentReactors().size(), original.persistentReactors().size());
        const auto* entity = original.as<GcDbEntity>();
        if (!entity) continue;

        const GcDbEntity& twin = *loaded->as<GcDbEntity>();
        EXPECT_EQ(twin.layer(), entity->layer());
        EXPECT_EQ(twin.color(), entity->color());
        EXPECT_EQ(twin.lineWeight(), entity->lineWeight());
        EXPECT_EQ(twin.gripPoints(), entity->gripPoints());
        const GcGiPicture expected = GcGiPicture::of(*entity);
        const GcGiPicture actual = GcGiPicture::of(twin);
        EXPECT_EQ(actual.shapes.size(), expected.shapes.size());
        EXPECT_EQ(actual.endPoints, expected.endPoints);
    }
    EXPECT_GE(after->handseed(), before->handseed());
}

// BLOCK, ENDBLK and SEQEND are no objects here, yet keep their handles, and objects keep their order: a drawing saved
// again, or read back and saved, is the same file.
TEST(DxfSaving, SavingAgainWritesTheSameFile) {
    const auto drawing = MakeDrawingOfEverything();
    const std::string first = SerializeDrawing(*drawing);
    EXPECT_EQ(SerializeDrawing(*drawing), first);
    const auto loaded = Reload(*drawing);
    EXPECT_EQ(SerializeDrawing(*loaded), first);

    // A BLOCK whose handle an entity of the file has too gets another one.
    const LoadedDrawing twice =
        ParseDrawing(Section("BLOCKS", "0=BLOCK|5=40|8=0|2=B|70=0|10=0|20=0|30=0|3=B|0=ENDBLK|5=41|8=0") +
                     FileWithEntities("0=LINE|5=40|8=0|10=0|20=0|30=0|11=1|21=1|31=0"));
    ASSERT_TRUE(twice.database);
    std::multiset<std::string> handles;
    std::istringstream lines(SerializeDrawing(*twice.database));
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);) {
        if (code.find_first_not_of(' ') != std::string::npos && std::stoi(code) == 5) handles.insert(value);
    }
    EXPECT_EQ(handles.count("40\r"), 1u);
    EXPECT_EQ(handles.count("41\r"), 1u);
    EXPECT_EQ(std::ranges::adjacent_find(handles), handles.end());
}

TEST(DxfSaving, AFieldFollowsItsSourceAfterLoadingAndAfterCopying) {
    const auto loaded = Reload(*MakeDrawingOfEverything());
    GcDbDatabase target;
    DeepClone(ModelIds(*loaded), target.modelSpaceId());
    const auto copied = Reload(target);

    for (GcDbDatabase* database : {loaded.get(), copied.get()}) {
        const GcDbObjectIdArray ids = ModelIds(*database);
        const GcDbObjectId holderId = FirstFieldHolder(*database);
        ASSERT_TRUE(holderId);
        const GcDbObjectId sourceId = *(std::ranges::find(ids, holderId) - 1);
        EXPECT_THAT(*Peek<GcDbText>(holderId)->fieldCode(), HasSubstr(std::to_wstring(sourceId.asInt64())));
        Open<GcDbText>(sourceId, kForWrite)->setTextString(L"+3,300");
        gcdbEvaluateFields(*database);
        EXPECT_EQ(Peek<GcDbText>(holderId)->textString(), L"+3,300");
    }
    EXPECT_THAT(Audit(*copied), HasSubstr("faults: 0\n"));
}

TEST(DxfSaving, AwkwardTextsComeBackWholeEachOnItsLine) {
    std::wstring endless;
    for (int i = 0; i < 1200; ++i) endless += L"ж^\n" + std::to_wstring(i);
    std::optional<std::ptrdiff_t> items;  // lines of XData texts, the same for every text
    for (const std::wstring& text :
         {std::wstring(), std::wstring(L"  blanks  "), std::wstring(L"a\r\nb\tc"), std::wstring(L"x^2 ^J ^"),
          std::wstring(L"end\u2060"), std::wstring(255, L'я'), std::wstring(256, L'я'), endless}) {
        SCOPED_TRACE(ToUtf8(text.substr(0, 20)));
        const ValueList chain{{1001, L"Quorin"}, {1000, text}, {1000, text}, {1000, L"\\U+2205"}};
        const ValueList values{{1, text}, {1000, text}, {1000, L"next"}};
        GcDbDatabase database;
        Add<GcDbText>(database)->setTextString(text);
        Add<GcDbMText>(database)->setContents(text);
        Add<GcDbLine>(database)->setXData(chain);
        Open<GcDbDictionary>(database.namedObjectsDictionaryId(), kForWrite)
            ->openOrCreate<GcDbXrecord>(L"Data")
            ->setValues(values);

        const std::string file = SerializeDrawing(database);
        const auto loaded = Load(file);
        EXPECT_EQ(ModelEntity<GcDbText>(*loaded, 0).textString(), text);
        EXPECT_EQ(ModelEntity<GcDbMText>(*loaded, 1).contents(), text);
        EXPECT_EQ(ModelEntity<GcDbLine>(*loaded, 2).xData(), chain);
        const GcDbObjectId recordId = Peek<GcDbDictionary>(loaded->namedObjectsDictionaryId())->getAt(L"Data");
        EXPECT_EQ(Peek<GcDbXrecord>(recordId)->values(), values);

        // Items of XData are where a module looks for them: one text is one item, however long.
        const auto itemCount = std::ranges::count(SplitLines(FromUtf8(file)), L"1000");
        if (!items) items = itemCount;
        EXPECT_EQ(itemCount, *items);
    }
}

// Another reader keeps only the last of several tags of one code, so a long value is written on one line, which it
// takes whole. Past the length that the format's description gives a line, the save says so.
TEST(DxfSaving, ALongTextReachesAnotherReaderWholeAndTheSaveSaysItPassesTheLimit) {
    const auto database = MakeDrawingOfEverything();
    const auto text = [](size_t size) {
        std::wstring text;
        while (text.size() < size) text += L"Ж-" + std::to_wstring(text.size()) + L" ";
        return text.substr(0, size);
    };
    for (const GcDbObjectId id : ModelIds(*database)) {
        if (auto label = Open<GcDbText>(id, kForWrite); label && label->textString() == L"Отметка ±0,000")
            label->setTextString(text(3000));
        if (auto line = Open<GcDbLine>(id, kForWrite))
            line->setXData({{1001, L"Quorin"}, {1000, text(300)}, {1000, text(255)}, {1071, 1}});
        if (const auto* reference = Peek<GcDbBlockReference>(id)) {
            for (const GcDbObjectId attributeId : reference->attributeIds())
                Open<GcDbAttribute>(attributeId, kForWrite)->setTextString(text(2050));
        }
    }
    std::vector<std::wstring> notes;
    const std::string file = SerializeDrawing(*database, &notes);
    // The text, a field that shows it, and the attribute.
    EXPECT_THAT(notes, testing::ElementsAre(
                           L"Текстов длиннее 2049 знаков, предела строки DXF: 3 (длина самого длинного: 3000). Они "
                           L"записаны целиком, но программа, которая держится этого предела, может их обрезать.",
                           L"Строк расширенных данных длиннее 255 знаков, предела DXF для них: 1 (длина самой длинной: "
                           L"300). Они записаны целиком, но программа, которая держится этого предела, может их "
                           L"обрезать."));

    const std::string report = Audit(*database);
    EXPECT_THAT(report, HasSubstr("faults: 0\n"));
    EXPECT_THAT(report, HasSubstr("\ntext: " + ToUtf8(text(3000)) + "\n"));
    EXPECT_THAT(report, HasSubstr("\nattribute: ПОЗИЦИЯ " + ToUtf8(text(2050)) + "\n"));
    EXPECT_THAT(report, HasSubstr("\nxdata: Quorin " + ToUtf8(text(300)) + " " + ToUtf8(text(255)) + " 1 \n"));

    std::vector<std::wstring> none;
    EXPECT_FALSE(SerializeDrawing(*MakeDrawingOfEverything(), &none).empty());
    EXPECT_THAT(none, IsEmpty());
}

// A name is written in one spelling wherever it stands, in its table, in what names it, in XData and in the header's
// variables that name records: that of the version written, whatever spelling the file had. A text keeps a spelling
// of its own that a file of a version of UTF-8 gave it; the escapes of an older version were only its way to write
// what its code page lacks.
TEST(DxfSaving, ANameIsWrittenInOneSpellingWhereverItStands) {
    const std::string escaped = "\\U+041E\\U+0441\\U+0438";
    const auto lines = [](const std::string& file, const std::string& line) {
        size_t count = 0;
        for (size_t at = file.find("\r\n" + line + "\r\n"); at != std::string::npos;
             at = file.find("\r\n" + line + "\r\n", at + 1))
            ++count;
        return count;
    };
    for (const std::string version : {"AC1015", "AC1027"}) {
        SCOPED_TRACE(version);
        const std::string tables = Section("TABLES", "0=TABLE|2=LAYER|0=LAYER|2=" + escaped + "|70=0|0=ENDTAB|" +
                                                         "0=TABLE|2=APPID|0=APPID|2=" + escaped + "|70=0|0=ENDTAB");
        const std::string file = SerializeDrawing(
            *Load(FileWithEntities("0=TEXT|8=Оси|40=1|1=" + escaped + "|1001=" + escaped + "|1003=" + escaped,
                                   Section("HEADER", "9=$ACADVER|1=" + version + "|9=$UCSNAME|2=" + escaped +
                                                         "|9=$CMLSTYLE|2=" + escaped + "|9=$DIMLTYPE|6=" + escaped) +
                                       tables)));
        const bool keepsTextsSpelling = version == "AC1027";
        EXPECT_EQ(lines(file, escaped), keepsTextsSpelling ? 1u : 0u);
        // The layer and the application, each in its table, the entity's layer, the XData's, and the UCS, multiline
        // style and linetype of the header.
        EXPECT_EQ(lines(file, "Оси"), keepsTextsSpelling ? 8u : 9u);
    }
}

// An escape is a spelling of the file's own only in a version that could have held the character itself.
TEST(DxfSaving, CaretsAndTabsOfAnotherProgramComeBackAsTheyWereUntilTheTextChanges) {
    const std::string spelt[] = {"^a^z and ^? then ^", "x^ 2^J\ty", "^b \\U+041E\\U+0441\\U+044C"};
    const auto database = Load(FileWithEntities(
        "0=MTEXT|8=0|1=" + spelt[0] + "|0=TEXT|8=0|1=" + spelt[1] + "|0=LINE|8=0|1001=ACAD|1000=" + spelt[2],
        Section("HEADER", "9=$ACADVER|1=AC1027")));
    EXPECT_EQ(ModelEntity<GcDbMText>(*database, 0).contents(), L"^a^z and ^? then ^");
    EXPECT_EQ(ModelEntity<GcDbText>(*database, 1).textString(), L"x^2\n\ty");
    const std::string file = SerializeDrawing(*database);
    for (const std::string& text : spelt) EXPECT_THAT(file, HasSubstr("\r\n" + text + "\r\n"));

    Open<GcDbMText>(ModelIds(*database)[0], kForWrite)->setContents(L"^a^z and ^? then ^!");
    const std::string edited = SerializeDrawing(*database);
    EXPECT_THAT(edited, HasSubstr("\r\n^ a^ z and ^ ? then ^ !\r\n"));
    EXPECT_THAT(edited, HasSubstr("\r\n" + spelt[1] + "\r\n"));
    EXPECT_EQ(ModelEntity<GcDbMText>(*Load(edited), 0).contents(), L"^a^z and ^? then ^!");
}

// XData as damage or an older program may leave it, whose lists do not balance: other readers would refuse the entity
// or the whole file, so the lists are balanced as they are written, and a control string that is no brace keeps its
// place as a text. Balanced lists are written as they are.
TEST(DxfSaving, XDataListsThatDoNotBalanceAreMendedAsTheyAreWritten) {
    GcDbDatabase database;
    Add<GcDbLine>(database)->setXData({{1001, L"Quorin"},
                                       {1002, L"}"},
                                       {1071, 1},
                                       {1002, L"{"},
                                       {1000, L"a"},
                                       {1002, L"{"},
                                       {1002, L"ж"},
                                       {1001, L"Other"},
                                       {1002, L"}"},
                                       {1070, 2}});
    const ValueList balanced{{1001, L"ACAD"}, {1000, L"DSTYLE"}, {1002, L"{"}, {1070, 40},
                             {1040, 2.5},     {1002, L"}"},      {1002, L"{"}, {1002, L"}"}};
    Add<GcDbLine>(database)->setXData(balanced);

    const auto loaded = Reload(database);
    const ValueList mended{{1001, L"Quorin"}, {1071, 1},    {1002, L"{"}, {1000, L"a"},     {1002, L"{"},
                           {1000, L"ж"},      {1002, L"}"}, {1002, L"}"}, {1001, L"Other"}, {1070, 2}};
    EXPECT_EQ(ModelEntity<GcDbLine>(*loaded, 0).xData(), mended);
    EXPECT_EQ(ModelEntity<GcDbLine>(*loaded, 1).xData(), balanced);
    EXPECT_EQ(SerializeDrawing(*loaded), SerializeDrawing(database));
    EXPECT_THAT(Audit(database), HasSubstr("faults: 0\n"));
}

// Other programs take a leader's hook line flag the reverse way of the format's description: 0 when the hook runs in
// the horizontal direction. Earlier saves followed the description, so on reading the side of the text is taken from
// where the text lies.
TEST(DxfSaving, ALeadersShelfRunsUnderItsTextInAnotherReaderAndInEarlierSaves) {
    const auto database = MakeDrawingOfEverything();
    const std::string file = SerializeDrawing(*database);
    const GcDbObjectIdArray ids = ModelIds(*database);
    const auto leader = std::ranges::find_if(ids, [](GcDbObjectId id) { return Peek<GcDbLeader>(id) != nullptr; });
    ASSERT_NE(leader, ids.end());
    ASSERT_TRUE(Peek<GcDbLeader>(*leader)->data().textIsAhead);  // its text lies right of its end, as drawn
    const size_t flag = file.find("\r\n 74\r\n", file.find("\r\nAcDbLeader\r\n"));
    ASSERT_NE(flag, std::string::npos);
    EXPECT_EQ(file.substr(flag, 10), "\r\n 74\r\n0\r\n");
    EXPECT_THAT(Audit(*database), HasSubstr("leader: shelf toward its text\n"));

    std::string earlier = file;
    earlier[flag + 7] = '1';
    const auto loaded = Load(earlier);
    const auto& read = *Peek<GcDbLeader>(loaded->idFromHandle(leader->handle()));
    EXPECT_TRUE(read.data().textIsAhead);
    EXPECT_TRUE(SerializeDrawing(*loaded) == file) << "the earlier save is not written as now";
}

TEST(DxfSaving, NothingInTheFileRefersToWhatWasErased) {
    const auto database = MakeDrawingOfEverything();
    for (const GcDbObjectId id : ModelIds(*database)) {
        // The only member of a group, the boundary of a hatch, the text of a leader.
        const std::wstring_view type = Peek(id)->dxfName();
        if (type == L"LINE" || type == L"LWPOLYLINE" || type == L"MTEXT") Open(id, kForWrite)->erase();
    }
    Open(ModelIds(*database).front(), kForWrite)->setXData({{1001, L"Quorin"}, {1000, L"остался"}});
    Open(database->regAppTable().getAt(L"Quorin"), kForWrite)->erase();
    Open(database->linetypeTable().getAt(L"Штриховая"), kForWrite)->erase();
    Open(database->blockTable().getAt(L"Марка"), kForWrite)->erase();

    const std::string report = Audit(*database);
    EXPECT_THAT(report, HasSubstr("faults: 0\n"));
    EXPECT_THAT(report, HasSubstr("xdata: Quorin остался \n"));
    EXPECT_THAT(SerializeDrawing(*database), Not(HasSubstr("Штриховая")));
}

TEST(DxfSaving, AFailedSaveIsReportedAndLeavesTheOldFile) {
    const TestHome home;
    const auto database = MakeDrawingOfEverything();
    ASSERT_EQ(WriteDrawing(GcDbDatabase(), L"C:\\plan.dwg"), std::nullopt);
    const auto oldBytes = os::ReadFile(L"C:\\plan.dwg");

    // As on a full disk: the write is cut off half-way.
    const auto failure = [&] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{oldBytes->size(), limit.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const auto result = WriteDrawing(*database, L"C:\\plan.dwg");
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        return result;
    }();
    EXPECT_NE(failure, std::nullopt);
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dwg"), oldBytes);
    EXPECT_EQ(ReadDrawing(L"C:\\plan.dwg").database->fileName(), L"C:\\plan.dwg");
    EXPECT_EQ(ReadDrawing(L"C:\\other.dwg").error, L"Файл не найден.");
}

// What a save gives other programs for the extents of model space: a reference counts as its block in its place, and
// a block within the block likewise; a definition of an attribute, which references show as their own attributes,
// does not count, nor does a block that holds itself.
TEST(DxfSaving, AReferenceExtendsAsItsBlockInItsPlace) {
    GcDbDatabase database;
    auto washer = database.blockTable().add(L"Шайба");
    washer->appendEntity(std::make_unique<GcDbCircle>(GcGePoint3d(), 5));
    auto definition = washer->appendEntity(std::make_unique<GcDbAttributeDefinition>());
    definition->setPosition({1000, 1000, 0});
    definition->setTag(L"МАРКА");
    definition->setTextString(L"М-1");
    definition->setHeight(2.5);
    definition.close();
    washer.close();

    auto joint = database.blockTable().add(L"Узел");
    joint->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(100, 0, 0), washer.id()))
        ->setScaleFactors({2, 2, 2});
    joint->appendEntity(std::make_unique<GcDbBlockReference>(GcGePoint3d(-5000, 0, 0), joint.id()));
    joint.close();
    // Turned a quarter round 0,0: the washer of radius 10 round 100,0 comes round 0,100.
    database.appendToCurrentSpace(std::make_unique<GcDbBlockReference>(GcGePoint3d(), joint.id()))
        ->setRotation(kHalfPi);

    const GcGeExtents extents = dxf::SpaceExtents(database.modelSpaceId());
    EXPECT_THAT(extents.minPoint(), IsAt(-10, 90));
    EXPECT_THAT(extents.maxPoint(), IsAt(10, 110));
}

// The header comes first, yet names the first handle that the file does not use: the records that only the file has
// (block boundaries, sequence ends, applications, sheets' viewports) take their handles before it is written.
TEST(DxfSaving, AFileWrittenAsItIsMadeIsTheWholeFileAndItsHandleSeedLiesAboveAllItsHandles) {
    const auto streamed = [](const GcDbDatabase& database) {
        std::string file;
        size_t pieces = 0;
        EXPECT_TRUE(StreamDrawing(database, [&](std::string_view piece) {
            file += piece;
            ++pieces;
            return true;
        }));
        EXPECT_GE(pieces, 1u);
        return file;
    };
    const auto database = MakeDrawingOfEverything();
    for (const GcDbObjectId id : ModelIds(*database)) {
        if (auto line = Open<GcDbLine>(id, kForWrite)) line->setXData({{1001, L"НеЗарегистрировано"}, {1070, 1}});
    }
    const std::string first = streamed(*database);
    EXPECT_EQ(SerializeDrawing(*database), first);
    EXPECT_EQ(streamed(*Load(first)), first);

    unsigned long long seed = 0, highest = 0;
    std::istringstream lines(first);
    for (std::string code, value, last; std::getline(lines, code) && std::getline(lines, value); last = value) {
        const int number = std::stoi(code);
        if (number == 5 && last == "$HANDSEED\r") {
            seed = std::stoull(value, nullptr, 16);
        } else if (number == 5 || number == 105) {
            highest = std::max(highest, std::stoull(value, nullptr, 16));
        }
    }
    EXPECT_GT(highest, 0u);
    EXPECT_GT(seed, highest);
}

// A long text is encoded a part at a time on its way to the file: what stands where one part ends and the next begins
// (an escape, a caret, a character of several bytes, the word joiner) comes back as a text written whole would, and
// no piece handed to the file is more than a small part of it.
TEST(DxfSaving, AHugeTextGoesToTheFileInSmallPiecesAndComesBackWhole) {
    constexpr size_t kPart = 64 << 10;  // the characters encoded at a time
    std::wstring text(4 * kPart, L'ж');
    // An escape across the end of a part, which a UTF-8 file spells as the character; then a caret, a tab and the
    // word joiner across the next.
    text.replace(kPart - 3, 7, L"\\U+0416");
    text.replace(2 * kPart - 1, 3, L"^\t\u2060");
    text.replace(3 * kPart - 6, 7, L"\\U+0416");
    std::wstring expected = text;
    for (size_t at; (at = expected.find(L"\\U+0416")) != std::wstring::npos;) expected.replace(at, 7, L"Ж");

    GcDbDatabase database;
    database.appendToCurrentSpace(std::make_unique<GcDbText>(GcGePoint3d(), text, 2.5));
    database.appendToCurrentSpace(std::make_unique<GcDbMText>())->setContents(text);
    database.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(), GcGePoint3d(1, 1, 0)))
        ->setXData({{1001, L"Quorin"}, {1000, text}});
    std::string file;
    size_t largest = 0;
    ASSERT_TRUE(StreamDrawing(database, [&](std::string_view piece) {
        file += piece;
        largest = std::max(largest, piece.size());
        return true;
    }));
    EXPECT_TRUE(file == SerializeDrawing(database));
    EXPECT_LT(largest, file.size() / 2);

    // Extended data keeps the escape as letters.
    const auto loaded = Load(file);
    EXPECT_TRUE(ModelEntity<GcDbText>(*loaded, 0).textString() == expected);
    EXPECT_TRUE(ModelEntity<GcDbMText>(*loaded, 1).contents() == expected);
    EXPECT_TRUE(ModelEntity<GcDbLine>(*loaded, 2).xData().at(1).asText() == text);
}
