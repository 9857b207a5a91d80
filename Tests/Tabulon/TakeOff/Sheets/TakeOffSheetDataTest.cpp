/*
 * Checks what the take-off window hands to its sheets: the prefix and picture maps, the records
 * made from table rows, the walk over the rows, and the option pages. Work on the window and its
 * dialogs goes through Do, while Run types commands and answers as a user would; the expectations
 * then read plain values back. Settings can come from three places, the user's file, the drawing
 * and an option text, and several tests store different values in them to see which one counts.
 * Settings and files are therefore written before the window or page that reads them is opened or
 * loaded.
 */
#include "Platform/Os/Files.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct TakeOffSheetData : HostTest {
    TakeOffSheetData() : HostTest({kTabulonModule}) {}

    // Starts the take-off command and returns the window it leaves in the global pointer. The
    // reference is good only while that window exists.
    CDialogTSM& Open() {
        Do([] { tsm_qn(); });
        return *gTsmDialog;
    }
};

TEST_F(TakeOffSheetData, PrefixesComeFromTheSectionsOfTsmIniUpToItsFirstEmptyLine) {
    // The section header written below must name the style that the drawing really uses, so the
    // name is looked up instead of being fixed here.
    const std::wstring style = CDrawEntity::GetTextStyleData(CDrawEntity::ResolveTextStyleId({}))->name;
    // A "$f:" line opens a section and any other "$" line sets the prefix for the standards after
    // it. "ГОСТ 8240" first gets "L" from the "*" section, then "[" from the section of the style,
    // where it stands in small letters. Blanks around a standard and the stars after it are not
    // part of its key.
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Conf\\tsm.ini",
                               {L"ГОСТ 103", L"$f:*", L"ГОСТ 82", L"$L", L"  ГOCT 8509-93**  ", L"ГОСТ 8240",
                                L"$F:" + style, L"$[", L"гост 8240", L"", L"$f:*", L"$Ø", L"ГОСТ 2590", L"[Table]"}));
    CDialogTSM& takeOff = Open();
    Do([&] { takeOff.LoadPrefixMap(true); });
    const auto& map = takeOff.PrefixMap();
    // The three keys are 82, 8509-93 and 8240; the second mention of 8240 replaces its prefix and
    // adds no entry.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(L"ГОСТ 82"), L"");        // before the first prefix of its section
    EXPECT_EQ(map.at(L"ГОСТ 8509-93"), L"L");  // Latin letters after "Г" made Cyrillic
    EXPECT_EQ(map.at(L"ГОСТ 8240"), L"[");     // the text style's own section is read last
    EXPECT_FALSE(map.contains(L"ГОСТ 2590"));  // behind the empty line
    EXPECT_FALSE(map.contains(L"ГОСТ 103"));   // outside a section

    struct Case {
        const wchar_t* name;
        const wchar_t* key;
        int result;
        const wchar_t* after;
    };
    // The result tells whether the standard was found, not whether the name changed. Leading
    // dashes give way to the prefix, "l50x5" already has it in the other letter case, a star after
    // the key is ignored, and "ГОСТ 82" is found with an empty prefix, so it gives 1 and leaves
    // the name alone. Only the unknown "ГОСТ 99" gives 0.
    for (const Case& c : {Case{L"--50x5", L"ГОСТ 8509-93", 1, L"L50x5"}, Case{L"l50x5", L"ГОСТ 8509-93", 1, L"l50x5"},
                          Case{L"50x5", L"ГОСТ 8509-93*", 1, L"L50x5"}, Case{L"50x5", L"ГОСТ 82", 1, L"50x5"},
                          Case{L"50x5", L"ГОСТ 99", 0, L"50x5"}}) {
        // AddMappedPrefix edits its argument in place, so it needs a copy that can be changed.
        std::wstring name = c.name;
        EXPECT_EQ(takeOff.AddMappedPrefix(name, c.key), c.result) << c.name << " " << c.key;
        EXPECT_EQ(name, c.after);
    }

    const size_t shipped = takeOff.BlockMap().size();  // the pictures of the shipped "tsm.dwg"
    // Three keywords make two new entries, because "гост 8509*" folds into the same key as "ГОСТ
    // 8509".
    Do([&] { takeOff.AddBlockKeywords(L"Уголок", L"ГОСТ 8509; гост 8509*|ГОСТ 8510,"); });
    EXPECT_EQ(takeOff.BlockMap().size(), shipped + 2);
    EXPECT_EQ(takeOff.BlockMap().at(L"ГОСТ 8509"), L"Уголок");
}

TEST_F(TakeOffSheetData, AMaterialsOnlySheetKeepsTheMaterialsOfEveryKind) {
    // Type 1 is the steel sheet, and the 2 below limits it to materials. Both are stored before
    // the window opens.
    CDrawEntity::SetSettingInt(kGeneralSection, L"TSM_TYPE", 1);
    CDrawEntity::SetSettingInt(L"Settings", L"IncVybMat", 2);
    CDialogTSM& takeOff = Open();
    TakeOffTable& table = takeOff.Table();
    std::vector<AttRecArray> found;
    Do([&] {
        // With false a new group has no empty starting row. The child indexes used further down
        // count on that: the sub-group is 0, the concrete 1, the angle 2 and the bolt 3.
        const POSITION konstr = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
        const POSITION materials = table.InsertGroupRow(FLIP_LAST, false, konstr);
        table.SetText(materials, kAssortmentColumn, L"Материалы");
        const auto row = [&](POSITION parent, std::wstring_view steel, std::wstring_view profile) {
            const POSITION added = table.InsertDataRow(parent, FLIP_LAST);
            table.SetText(added, kSteelColumn, steel);
            table.SetText(added, kProfileColumn, profile);
            // The total is written straight into its column and nothing is recalculated
            // afterwards, so the records carry this very text.
            table.SetText(added, table.TotalColumn(), L"0.5");
            return added;
        };
        // A bar in the sub-group of materials counts as a material; concrete counts as one anywhere.
        for (const POSITION added : {row(materials, L"A-III", L"A-III"), row(konstr, L"Бетон В25", L""),
                                     row(konstr, L"С245", L"Уголок 50x5 (гн.)"), row(konstr, L"С245", L"Болт М20")}) {
            // A fresh list for every row, and empty lists are stored as well, so the index in
            // "found" stays the order of the rows above.
            AttRecArray records;
            takeOff.RowToRecords(added, records);
            found.push_back(records);
        }
    });
    ASSERT_EQ(found.size(), 4u);
    ASSERT_EQ(found[0].size(), 1u);
    EXPECT_EQ(found[0][0].SheetCategory, 2);
    ASSERT_EQ(found[1].size(), 1u);
    EXPECT_EQ(found[1][0].Gost, L"Бетон В25");
    EXPECT_THAT(found[2], IsEmpty());
    EXPECT_THAT(found[3], IsEmpty());

    // The take-off goes by its steel-consumption page, which reads the stored choice again.
    CDrawEntity::SetSettingInt(L"Settings", L"IncVybMat", 0);
    // An ASSERT in here leaves only the lambda, not the test.
    Do([&] {
        takeOff.m_OptVyb.LoadSettings();
        const POSITION konstr = table.Children(kRootRow)[0];
        AttRecArray records;
        takeOff.RowToRecords(table.Children(konstr)[2], records);
        ASSERT_EQ(records.size(), 1u);
        // The "(гн.)" of the typed profile does not reach the record.
        EXPECT_EQ(records[0].Profile, L"Уголок 50x5");
        EXPECT_EQ(records[0].SheetCategory, 1);
        EXPECT_EQ(records[0].Mass, L"0.5");
    });
}

TEST_F(TakeOffSheetData, MeshesGiveTheirBarsAndItemsTheirMaterialsByTheEvaluatedCount) {
    const std::wstring items = L"C:\\Users\\User\\Documents\\items.qor";
    // The item's block holds its name, the steel, the standard, the profile and the mass of 2 kg,
    // and ends at the lone slash. The row below refers to it by the file's path and the item's
    // name.
    ASSERT_TRUE(os::WriteTextFile(items, L"Б-1\n/A-III\nГОСТ 5781\n%%c12\n2\n/\n"));
    CDialogTSM& takeOff = Open();
    TakeOffTable& table = takeOff.Table();
    // One slot per call of RowToRecords: the item, the mesh, and the mesh with its columns filled
    // the other way.
    std::vector<AttRecArray> found(3);
    Do([&] {
        const POSITION konstr = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
        const POSITION item = table.InsertDataRow(konstr, FLIP_LAST);
        table.SetText(item, kAssortmentColumn, items);
        table.SetText(item, kIddColumn, L"Б-1");
        table.SetText(item, kCountColumn, L"2x3");
        takeOff.RowToRecords(item, found[0]);

        const POSITION mesh = table.InsertDataRow(konstr, FLIP_LAST);
        table.SetText(mesh, kAssortmentColumn, L"S:)");
        table.SetText(mesh, kSteelColumn, L"10.5|9.9");
        // One description per bar direction, parted by "$". The third field comes back as the
        // record's standard, even though the standard column is filled, and the last one is the
        // mass in kg per metre.
        table.SetText(mesh, kProfileColumn, L"Б|A-I|Г|0.222$Б|A-III|Г|0.222");
        table.SetText(mesh, kGostColumn, L"ГОСТ 5781|ГОСТ 5781");
        // The mesh is 105 x 425 cm with bars every 100 mm and 25 mm left over at each end. Along
        // 4250 mm that makes (4250 - 50) / 100 + 1 = 43 cross bars, and along 1050 mm (1050 - 50)
        // / 100 + 1 = 11 long ones.
        table.SetText(mesh, kIddColumn, L"4С|6A-I-100/8A-III-100|105x425|25+25/25+25");
        table.SetText(mesh, kCountColumn, L"$2");
        takeOff.RowToRecords(mesh, found[1]);

        // A row taken from a mesh mark holds the bars' descriptions in the steel column too.
        table.SetText(mesh, kSteelColumn, table.Text(mesh, kProfileColumn));
        // With the standard column empty the result must stay the same, since the bars' own
        // descriptions supply the standard.
        table.SetText(mesh, kGostColumn, L"");
        takeOff.RowToRecords(mesh, found[2]);
    });
    ASSERT_EQ(found[0].size(), 1u);
    EXPECT_EQ(found[0][0].Mass, L"0.012");  // six items of 2 kg, in tonnes
    EXPECT_EQ(found[0][0].Gost, L"ГОСТ 5781");
    // The cross bars first: 2 x 43 bars of 1.05 m at 0.222 kg/m; then 2 x 11 bars of 4.25 m.
    for (const AttRecArray& bars : {found[1], found[2]}) {
        ASSERT_EQ(bars.size(), 2u);
        // 2 x 43 x 1.05 x 0.222 = 20.05 kg, and for the long bars 2 x 11 x 4.25 x 0.222 = 20.76
        // kg, both rounded to three places in tonnes.
        EXPECT_EQ(bars[0].Mass, L"0.020");
        EXPECT_EQ(bars[0].Idd, L"8");
        EXPECT_EQ(bars[0].Gost, L"Г");
        EXPECT_EQ(bars[1].Mass, L"0.021");
        EXPECT_EQ(bars[1].Idd, L"6");
    }
}

TEST_F(TakeOffSheetData, TheScheduleWalksTheRowsOfAGroupBeforeItsSubGroups) {
    CDialogTSM& takeOff = Open();
    TakeOffTable& table = takeOff.Table();
    std::vector<std::wstring> walked;
    Do([&] {
        const POSITION konstr = table.InsertGroupRow(FLIP_LAST, false, kRootRow);
        table.SetText(konstr, kAssortmentColumn, L"Рама");
        // The sub-group goes in before the group's own row, so a walk in plain child order would
        // give the two names the other way round.
        const POSITION sub = table.InsertGroupRow(FLIP_LAST, false, konstr);
        table.SetText(table.InsertDataRow(sub, FLIP_LAST), kIddColumn, L"в изделии");
        table.SetText(table.InsertDataRow(konstr, FLIP_LAST), kIddColumn, L"в раме");
        table.RecalculateEverything();
        // Child 1 is the row straight in the group, as the sub-group is child 0. The question then
        // names the group of the selected row.
        takeOff.List().Select(table.Children(konstr)[1], 1);
    });
    EXPECT_THAT(
        Do([&] {
            // The callback runs once the question is answered, after this Do has returned. It may
            // therefore refer only to locals of the test itself, which live until its end.
            takeOff.ConfirmPrepareSchedule([&](POSITION row) { walked.push_back(table.Text(row, kIddColumn)); });
        }),
        HasSubstr(L"Подготовить данные для группы конструкций \"Рама\" ?"));
    Run(L":answer yes");
    EXPECT_THAT(walked, ElementsAre(L"в раме", L"в изделии"));
}

TEST_F(TakeOffSheetData, TheOptionTextCarriesThePageAndRefusesADollarForASpecification) {
    CDialogTSMOptions options;
    options.LoadSettings();
    EXPECT_EQ(options.m_strCaption, L"Техническая спецификация металла");
    EXPECT_EQ(options.m_strZnak, L"3");
    // Items are told apart by position alone, so an empty one still counts: the two after the
    // caption are the exclusions and the precision, and the empty precision replaces the "3"
    // loaded before.
    options.OptString = L"T$2.5$5$3$1$0$0$1$0$1$1$0$0$0$0$1$Спецификация$$$0$1";
    options.ParseOptString();
    EXPECT_EQ(options.m_dHText, 2.5);
    EXPECT_EQ(options.m_nKolLen, 1);
    EXPECT_EQ(options.m_strCaption, L"Спецификация");
    EXPECT_EQ(options.m_strExludeRazdel, L"");
    EXPECT_EQ(options.m_strZnak, L"");
    EXPECT_EQ(options.m_bAlign, 1);
    // BuildOptString writes into OptString, so the parsed text is kept aside for the comparison.
    const std::wstring parsed = options.OptString;
    EXPECT_TRUE(options.BuildOptString());
    EXPECT_EQ(options.OptString, parsed);

    // A text with nothing after its letter leaves the fields as they are.
    options.OptString = L"T";
    options.m_dHText = 7;
    options.ParseOptString();
    EXPECT_EQ(options.m_dHText, 7);

    // "$" parts the items, so a caption holding one would shift all that follow. The build reports
    // it, returns false and leaves the old text in place.
    options.m_strCaption = L"Цена $";
    EXPECT_THAT(Do([&] { EXPECT_FALSE(options.BuildOptString()); }), HasSubstr(L"\"$\""));
    EXPECT_EQ(options.OptString, L"T");
}

// A user's file written before reads as it stood, the option text carries it in its order, and storing it again
// leaves every text as it was.
TEST_F(TakeOffSheetData, TheOptionsComeBackAsTheyWereStored) {
    // Keys in the order of the option text, except that the text puts the exclusions and the
    // precision right after the caption, ahead of the construction sorting and the alignment.
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {{L"TSM_HText", L"2.5"},
                                                                {L"TSM_HTextH", L"4"},
                                                                {L"TSM_HMText", L"2"},
                                                                {L"TSM_LSpace", L"1.2"},
                                                                {L"TSM_DMText", L"0.5"},
                                                                {L"TSM_ItRows", L"1"},
                                                                {L"TSM_ItRowMK", L"0"},
                                                                {L"TSM_Area", L"1"},
                                                                {L"TSM_KolLen", L"2"},
                                                                {L"TSM_AddRow", L"0"},
                                                                {L"TSM_SteelGost", L"1"},
                                                                {L"TSM_Zvezd", L"1"},
                                                                {L"TSM_NumEmpty", L"1"},
                                                                {L"TSM_SteelLine", L"1"},
                                                                {L"TSM_bCaption", L"0"},
                                                                {L"TSM_Caption", L"Металл"},
                                                                {L"TSM_SortKonstr", L"1"},
                                                                {L"TSM_Align", L"1"},
                                                                {L"TSM_ExludeRazdel", L"Прочие"},
                                                                {L"TSM_KZnak", L"2.6"}};
    for (const auto& [key, text] : stored) CDrawEntity::WriteUserIni(L"TSM", key, text);
    CDialogTSMOptions options;
    options.LoadSettings();
    ASSERT_TRUE(options.BuildOptString());
    EXPECT_EQ(options.OptString, L"T$2.5$4$2$1.2$0.5$1$0$1$2$0$1$1$1$1$0$Металл$Прочие$2.6$1$1");
    // With true the values go to the user's file as well as to the drawing; the loop below reads
    // both.
    options.SaveSettings(true);
    for (const auto& [key, text] : stored) {
        EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"TSM", key), text) << key;
        EXPECT_EQ(CDrawEntity::GetSettingString(L"TSM", key), text) << key;  // the drawing's own
    }

    // The page of a managed specification stores nothing.
    options.OwnsSettings = 0;
    options.m_dHText = 7;
    options.SaveSettings(true);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"TSM", L"TSM_HText"), L"2.5");
}

// A managed specification hands the page of its kind an option text: what the take-off counts follows that page,
// not the stored settings.
TEST_F(TakeOffSheetData, TonnesPrecisionMaterialsAndExclusionsAreThoseOfTheKindsPage) {
    // Decoys: if the window read the stored settings instead of the page, this word would turn up
    // in the exclusions.
    CDrawEntity::SetSettingString(L"Settings", L"ExludeRazdel", L"Сохранённый");
    CDrawEntity::SetSettingString(L"TSM", L"VE_ExludeRazdel", L"Сохранённый");
    CDialogTSM& takeOff = Open();
    Do([&] {
        // The flag and the text must be set before LoadSettings, which with the flag at 0 takes
        // its values from the text. In this one the fifth item is the exclusions, the twelfth the
        // precision, and the last two are the materials and the fastener words.
        takeOff.m_OptVyb.OwnsSettings = 0;
        takeOff.m_OptVyb.OptString = L"1$3$1$Выборка$Фундаменты$0$0$1$0$$0$2$0$1$2$Щебень$Болт";
        takeOff.m_OptVyb.LoadSettings();
        takeOff.SetSheetKind(kSteelSheet);
    });
    EXPECT_TRUE(takeOff.UsesTonnes());
    EXPECT_EQ(takeOff.GetExclusionList(), L"Фундаменты");
    EXPECT_TRUE(takeOff.IsExcludedByCategory(AttRec{.SheetCategory = 1}));  // materials only
    EXPECT_EQ(takeOff.Table().Numbers().precision, L"2");
    EXPECT_THAT(takeOff.Table().Numbers().materials, ElementsAre(L"Щебень"));
    EXPECT_TRUE(takeOff.IsFastenerRecord(AttRec{.Profile = L"Болт М20"}));
    EXPECT_FALSE(takeOff.IsFastenerRecord(AttRec{.Profile = L"Шпилька М20"}));

    Do([&] {
        takeOff.m_OptVE.OwnsSettings = 0;
        // Here the exclusions are the eighth item. Setting the sheet kind afterwards makes the
        // window ask this page instead of the steel sheet's.
        takeOff.m_OptVE.OptString = L"V$-$$0$1$Ведомость элементов$3$ГОСТ 5781$0";
        takeOff.m_OptVE.LoadSettings();
        takeOff.SetSheetKind(kElementSchedule);
    });
    EXPECT_EQ(takeOff.GetExclusionList(), L"ГОСТ 5781");
}

// The page shows a column layout the table does not know as the one the table draws, and stores that only when
// the page is confirmed.
TEST_F(TakeOffSheetData, ThePageShowsAnUnknownColumnLayoutAsTheFirst) {
    CDrawEntity::WriteUserIni(L"TSM", L"TSM_KolLen", L"5");
    Open();
    Run(L":click 378");
    EXPECT_EQ(ControlText(CDialogTSMOptions::kColumnVariant), L"По СТБ без столбцов \"Длина\" и \"Количество\"");
    // Button 2 cancels, so the 5 from the user's file still counts although the page showed the
    // first layout.
    Run(L":click 2");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"TSM", L"TSM_KolLen", -1), 5);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"TSM", L"TSM_KolLen"), L"5");

    Run(L":click 378\n:click 1");
    // The drawing's value goes before the one in the user's file, which is why the two reads now
    // differ.
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"TSM", L"TSM_KolLen", -1), 0);    // the drawing's own
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"TSM", L"TSM_KolLen"), L"5");  // OK stores in the drawing only
}

TEST_F(TakeOffSheetData, ThePrecisionListComesFromTheSettings) {
    CDrawEntity::SetSettingString(kGeneralSection, L"Precision", L"0;1;2");
    Do([] {
        CDialogTSMOptions options;
        // The combo box exists only once the dialog's window does, so the window is created
        // without being shown.
        ASSERT_TRUE(options.CreateHidden());
        auto& combo = options.Item<CComboBox>(CDialogTSMOptions::kPrecision);
        FillPrecisionCombo(combo, true);
        std::vector<std::wstring> items;
        for (int i = 0; i < combo.GetCount(); ++i) items.push_back(combo.GetText(i));
        EXPECT_THAT(items, ElementsAre(L"<Настройки>", L"0", L"1", L"2"));
    });
    // Only a plain number without a sign is kept. The entry that stands for the settings becomes
    // an empty text, and so does "-3".
    for (const auto& [text, cleared] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"<Настройки>", L""}, {L"2.6", L"2.6"}, {L"-3", L""}, {L"", L""}}) {
        std::wstring value = text;
        ClearIfNotNumeric(value);
        EXPECT_EQ(value, cleared);
    }
}

}  // namespace
}  // namespace tabulon
