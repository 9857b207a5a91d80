// The manager of the managed specifications and its sets, as the user drives them.
#include "Platform/Os/Clock.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/ManagedSpecs/DialogMS.h"
#include "Tabulon/ManagedSpecs/SpecSets.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/StoredSettings.h"

namespace tabulon {
namespace {

using testing::Field;

struct Manager : HostTest {
    Manager() { os::SetClock(os::LocalTime{2024, 3, 7, 14, 5, 59, 0}); }
    ~Manager() override { os::SetClock(std::nullopt); }

    void Open() {
        DefineCommand(L"MANAGER_TEST", [this] {
            dialog_ = std::make_unique<CDialogMS>();
            result_ = dialog_->DoModal();
        });
        Run(L"MANAGER_TEST");
    }

    static SpecDefinition Stored(const std::wstring& name) {
        SpecDefinition spec;
        CSpecUtil::GetSpecById(spec, std::to_wstring(CSpecUtil::FindSpecByName(name)));
        return spec;
    }

    static std::wstring Store(const std::wstring& key, const std::wstring& name, const std::wstring& params) {
        SpecDefinition spec;
        spec.m_strName = name;
        spec.m_strParams = params + L"Version=1;";
        CSpecUtil::SaveSpec(key, spec);
        return key;
    }

    std::unique_ptr<CDialogMS> dialog_;
    int result_ = 0;
};

TEST_F(Manager, AFreshDrawingShowsTheDefaults) {
    Open();
    EXPECT_EQ(ControlText(CDialogMS::kGroups), L"<Все>\n<Общие>\n<Изделия>\n<ВРС & ТСМ>");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"");
    EXPECT_EQ(ControlText(CDialogMS::kKind), L"Спецификация общестроительная");
    EXPECT_EQ(ControlText(CDialogMS::kAreaWhole), L"1");
    EXPECT_EQ(ControlText(CDialogMS::kOutputButton), L"Вывести");
    for (int hidden : {CDialogMS::kRegenerateButton, CDialogMS::kSelectButton, CDialogMS::kKindOptions})
        EXPECT_FALSE(dialog_->GetDlgItem(hidden)->IsWindowVisible()) << hidden;
    EXPECT_EQ(FindLayoutFaults(*dialog_), L"");
    SaveForReview(*dialog_, L"SpecManager");
}

TEST_F(Manager, ADefinitionIsStoredInItsTextForm) {
    WriteKonstrRecord({L"Каркас", 4});
    Open();
    Run(LR"(
        :set 203 Спецификация {2}
        :click 254
        10.7,5.2
        -3.9,20.1
        :choose 247 Спецификация металла
        :check 426 1
        :check 301 1
        :set 463 20
        :set 460 2,5
        :click 229
    )");
    EXPECT_EQ(ControlText(CDialogMS::kFrameText), L"-3,5,10,20");
    const SpecDefinition spec = Stored(L"Спецификация {2}");
    EXPECT_EQ(spec.m_strId, L"307145900");
    EXPECT_EQ(spec.m_strArea, L"-3,5,10,20");
    EXPECT_EQ(spec.m_strKonstr, L"");
    // The store empties "Handle=" of a new definition once more: bare items pile up in the stored text.
    EXPECT_EQ(spec.m_strParams,
              L"Handle=;Chset=1000100000;Chspec=111111000;Sect=;SectC=;Layer=;Type=2;Version=1;Scale=2.5;PartRC=20;"
              L"PartS=15;Handle=;");
    EXPECT_EQ(spec.m_strOptions, L"Opt=;");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Спецификация {2}");

    // Shown again: the frame wins over everything else; a construction comes back by its name with its mark, and
    // goes back by its number.
    Run(L":set 203 Другая\n:click 253\n:click 229");
    SpecDefinition marked = Stored(L"Спецификация {2}");
    marked.m_strArea = L";1,2,3,4";
    marked.m_strKonstr = L"+4";
    CSpecUtil::SaveSpec(marked.m_strId, marked);
    Run(L":choose 270 Другая\n:choose 270 Спецификация {2}");
    EXPECT_EQ(ControlText(CDialogMS::kAreaFrame), L"1");
    EXPECT_EQ(ControlText(CDialogMS::kKonstrText), L"+Каркас");
    EXPECT_EQ(ControlText(CDialogMS::kUseKonstr), L"1");
    EXPECT_EQ(ControlText(CDialogMS::kKind), L"Спецификация металла");
    EXPECT_EQ(ControlText(CDialogMS::kScale), L"2.5");
    Run(L":click 231");
    EXPECT_EQ(Stored(L"Спецификация {2}").m_strKonstr, L"+4");
    EXPECT_EQ(Stored(L"Другая").m_strKonstr, L"");

    EXPECT_THAT(Run(L":set 203 другая\n:click 229"),
                HasSubstr(L"Спецификация с таким именем 'другая' уже существует."));
    EraseKonstrRecord(4);
    EXPECT_THAT(Run(L":set 203 X\n:click 229"), HasSubstr(L"Не задана либо не найдена конструкция (Каркас)"));
    EXPECT_THAT(Run(L":set 203 \n:click 229"), HasSubstr(L"Задайте имя спецификации."));
}

// Names may repeat after a rename; the row's key says which definition is meant.
TEST_F(Manager, ChangeAndDeleteActOnTheRowsOwnDefinition) {
    Store(L"11", L"Общая", L"Type=0;");
    Store(L"12", L"Изделие", L"Type=1;");
    Open();
    EXPECT_THAT(Run(L":click 231"), HasSubstr(L"Не выделена спецификация."));
    Run(L":choose 270 Изделие\n:set 203 Общая\n:click 231");
    EXPECT_EQ(Stored(L"Общая").m_strId, L"11");
    SpecDefinition renamed;
    ASSERT_TRUE(CSpecUtil::GetSpecById(renamed, L"12"));
    EXPECT_EQ(renamed.m_strName, L"Общая");
    EXPECT_EQ(renamed.GetType(), 1);

    // The first of the two rows named alike is the renamed one.
    const std::wstring asked = Run(L":choose 270 Общая\n:click 230\n:answer yes");
    EXPECT_THAT(asked, HasSubstr(L"Удалить спецификацию \"Общая\" из базы?"));
    SpecList left;
    CSpecUtil::GetSpec(&left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].m_strId, L"11");

    Run(L":choose 270 Общая\n:click 424");
    EXPECT_EQ(result_, CDialogMS::kOutput);
    EXPECT_THAT(dialog_->m_arrResultIds, ElementsAre(L"11"));
}

TEST_F(Manager, GroupsFilterByKindAndSetsKeepTheirOrder) {
    Store(L"21", L"Общая", L"Type=0;");
    Store(L"22", L"Изделие", L"Type=1;");
    Store(L"23", L"ТСМ", L"Type=1000;");
    Store(L"24", L"Ведомость элементов", L"Type=1002;");
    Open();
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Ведомость элементов\nИзделие\nОбщая\nТСМ");
    const std::pair<const wchar_t*, const wchar_t*> kGroups[] = {
        {L"<Общие>", L"Общая"}, {L"<Изделия>", L"Изделие"}, {L"<ВРС & ТСМ>", L"ТСМ"}};
    for (const auto& [group, shown] : kGroups) {
        Run(std::wstring(L":choose 264 ") + group);
        EXPECT_EQ(ControlText(CDialogMS::kSpecs), shown) << group;
    }
    EXPECT_THAT(Run(L":click 455"), HasSubstr(L"Этот набор не удаляется."));

    // A new set: its members in the order they were put in, the set itself under "$".
    Run(L":click 454");
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"SpecSet");
    Run(L":click 229\n:cell 270 3 0 [x]\n:click 1");
    Run(L":click 229\n:cell 270 1 0 [x]\n:click 1");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Задайте имя набору."));
    Run(L":set 203 Мой набор\n:click 1");
    SpecList sets;
    CSpecUtil::GetSpec(&sets, L'$');
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].m_strName, L"Мой набор");
    EXPECT_EQ(sets[0].m_strArea, L"23;22");
    EXPECT_EQ(ControlText(CDialogMS::kGroups), L"<Все>\n<Общие>\n<Изделия>\n<ВРС & ТСМ>\nМой набор");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"ТСМ\nИзделие");

    // Deleting from a set only takes the member out.
    EXPECT_THAT(Run(L":choose 270 ТСМ\n:click 230\n:answer yes"), HasSubstr(L"из набора?"));
    CSpecUtil::GetSpec(&(sets = {}), L'$');
    EXPECT_EQ(sets[0].m_strArea, L"22");
    EXPECT_EQ(Stored(L"ТСМ").m_strId, L"23");
    // A specification added while a set is shown joins it.
    Run(L":set 203 Новая\n:click 229");
    CSpecUtil::GetSpec(&(sets = {}), L'$');
    EXPECT_EQ(sets[0].m_strArea, L"22;307145900");
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Изделие\nНовая");
}

// A user's file written before opens the manager on its group and scale; closing keeps both in the drawing alone,
// the scale still a real and the group still a text.
TEST_F(Manager, AnOlderUserFileComesBackAsItWasStored) {
    Store(L"21", L"Общая", L"Type=0;");
    Store(L"22", L"Изделие", L"Type=1;");
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, {L"[MSSettings]", L"MsCurSet=2", L"MsCurScale=25"}));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Open();
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Изделие");  // the items' group
    EXPECT_EQ(ControlText(CDialogMS::kScale), L"25");
    Run(L":click 2");
    EXPECT_EQ(StoredInDrawing(L"MsCurSet"), L"1 2");
    EXPECT_EQ(StoredInDrawing(L"MsCurScale"), L"40 25");
    EXPECT_EQ(os::ReadTextFile(userIni), before);

    ASSERT_TRUE(os::WriteLines(userIni, {}));
    Open();
    EXPECT_EQ(ControlText(CDialogMS::kSpecs), L"Изделие");
    Run(L":choose 264 <Общие>\n:set 460 x\n:click 2");
    EXPECT_EQ(StoredInDrawing(L"MsCurSet"), L"1 1");
    EXPECT_EQ(StoredInDrawing(L"MsCurScale"), L"40 1");  // what cannot be read is taken as 1
}

// The column flags are set in the row editor's own boxes, the third state standing for cells merged down a run.
TEST_F(Manager, ColumnFlagsAreSetInTheRowEditorsBoxes) {
    Store(L"31", L"Общая", L"Type=0;Chspec=2100;");
    Open();
    Run(L":choose 270 Общая\n:click 317");
    SaveForReview(*GetScriptWindow(), L"SpecColumnFlags");
    EXPECT_EQ(ControlText(kCheckZona), L"2");
    EXPECT_EQ(ControlText(kCheckFormat), L"1");
    EXPECT_EQ(ControlText(kCheckPos), L"0");
    EXPECT_EQ(ControlText(kCheckMassToNote), L"0");
    Run(L":check 216 1\n:check 219 2\n:click 1");
    EXPECT_EQ(GetParamValue(Stored(L"Общая").m_strParams, kParamChspec), L"211000200");
    // Cancelled, nothing changes.
    Run(L":click 317\n:check 216 0\n:click 2");
    EXPECT_EQ(GetParamValue(Stored(L"Общая").m_strParams, kParamChspec), L"211000200");
}

TEST_F(Manager, BoundingObjectsArePickedOnceEachAndADoubleClickOutputs) {
    const GcDbObjectId first = AddLine(0, 0, 100, 0);
    const GcDbObjectId second = AddLine(0, 50, 100, 50);
    const std::wstring a = CDrawEntity::IdToHandleText(first);
    const std::wstring b = CDrawEntity::IdToHandleText(second);
    Open();
    Run(L":click 448\n50,0");
    EXPECT_EQ(ControlText(CDialogMS::kObjectsText), a);
    EXPECT_EQ(ControlText(CDialogMS::kAreaObjects), L"1");
    Run(L":click 452\n50,0");
    EXPECT_EQ(ControlText(CDialogMS::kObjectsText), a);
    Run(L":click 452\n50,50");
    EXPECT_EQ(ControlText(CDialogMS::kObjectsText), a + L";" + b);
    Run(L":set 203 В рамках\n:click 229");
    EXPECT_EQ(Stored(L"В рамках").m_strArea, a + L";" + b);
    // Shown after it, a specification of the whole drawing leaves one area checked, its own.
    Run(L":set 203 Весь чертеж\n:click 253\n:click 229\n:choose 270 В рамках\n:choose 270 Весь чертеж");
    EXPECT_EQ(ControlText(CDialogMS::kAreaWhole), L"1");
    EXPECT_EQ(ControlText(CDialogMS::kAreaObjects), L"0");
    EXPECT_EQ(ControlText(CDialogMS::kObjectsText), L"");
    Run(L":choose 270 В рамках");

    EXPECT_THAT(Run(L":click 458"), HasSubstr(L"Диалоговове окно менеджера будет закрыто"));
    Run(L":answer yes");
    EXPECT_EQ(result_, CDialogMS::kSelectObjects);
    EXPECT_THAT(dialog_->m_arrResultIds, ElementsAre(a, b));

    Open();
    Run(L":choose 270 В рамках\n:doubleclick 270");
    EXPECT_EQ(result_, CDialogMS::kOutput);
}

}  // namespace
}  // namespace tabulon
