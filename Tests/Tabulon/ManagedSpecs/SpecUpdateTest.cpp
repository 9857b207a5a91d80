// Managed specifications drawn and rebuilt through the host: the table in its group, rebuilt at the same corner, left
// alone when nothing new was drawn, and the user's routine told of the group.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Group.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/ManagedSpecs/SpecUpdater.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

// Rebar of 10 mm, 1.5 m: 0.617 kg/m, 0.93 kg a piece.
struct SpecUpdate : HostTest {
    SpecUpdate() : HostTest({kTabulonModule}) {
        Run(LR"((defun SPECGROUPUPDATED_QN++ (h) (princ (strcat "\nГРУППА " h))))");
    }

    void Rebar(const std::wstring& pos, int kol, const std::wstring& at, const std::wstring& diameter = L"10") {
        Run(L"POS_QN\n:set 201 " + pos + L"\n:set 204 " + std::to_wstring(kol) +
            L"\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 " + diameter + L"\n:doubleclick 210\n"
            L":set 209 1500\n:click 1\n" + at);
    }
    static GcDbObjectId MarkOf(const std::wstring& pos) {
        for (const auto* mark : Inserts(L"qnBlockPos"))
            if (AttributeValue(*mark, L"ПОЗИЦИЯ") == pos) return mark->objectId();
        return {};
    }
    static SpecDefinition Stored(const std::wstring& name) {
        SpecDefinition spec;
        CSpecUtil::GetSpecById(spec, std::to_wstring(CSpecUtil::FindSpecByName(name)));
        return spec;
    }
    static GcDbObjectIdArray Members(const SpecDefinition& spec) { return CDrawEntity::GetGroupEntityIds(spec.GetGroupId()); }
    static std::vector<std::wstring> RowValues(const std::wstring& tag) {
        std::vector<std::wstring> values;
        for (const auto* row : Inserts(L"qnBlockST*")) values.push_back(AttributeValue(*row, tag));
        return values;
    }
};

TEST_F(SpecUpdate, AnUpdatableTableIsRebuiltAtItsCornerInItsGroup) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:click 229\n:click 424");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    const std::wstring first = Run(L"10000,0");

    SpecDefinition spec = Stored(L"Арматура");
    const std::wstring handle = spec.GetHandle();
    ASSERT_FALSE(handle.empty());
    EXPECT_THAT(first, HasSubstr(L"ГРУППА " + handle));
    const auto* group = Peek<GcDbGroup>(spec.GetGroupId());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->name(), L"Арматура");
    EXPECT_EQ(group->description(), L"Арматура");
    EXPECT_FALSE(group->isSelectable());
    const GcDbObjectIdArray drawn = Members(spec);
    // Every entity of the table is in the group: the row, its grid and the header.
    EXPECT_EQ(drawn.size(), EntityIds().size() - 2);  // less the mark and its leader
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));
    EXPECT_THAT(RowValues(L"КОЛИЧЕСТВО"), ElementsAre(L"3"));
    // The general form is 185 wide with a header of 15.
    EXPECT_THAT(Inserts(L"qnBlockST*").front()->position(), IsAt(10000 - 185, -15));

    BlockUtil::SetAttributeValue(MarkOf(L"2"), L"КОЛИЧЕСТВО", L"5");
    Rebar(L"3", 1, L"6000,0\n6500,800", L"12");
    const std::wstring second = Run(L"MS_QN\n:choose 270 Арматура\n:click 424");
    EXPECT_THAT(second, HasSubstr(L"ГРУППА " + handle));
    EXPECT_THAT(second, Not(HasSubstr(L"Укажите точку")));
    spec = Stored(L"Арматура");
    EXPECT_EQ(spec.GetHandle(), handle);
    for (GcDbObjectId old : drawn) EXPECT_EQ(Peek<GcDbEntity>(old), nullptr);
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));
    EXPECT_THAT(RowValues(L"ПОЗИЦИЯ"), ElementsAre(L"2", L"3"));
    EXPECT_THAT(RowValues(L"КОЛИЧЕСТВО"), ElementsAre(L"5", L"1"));
    EXPECT_THAT(Inserts(L"qnBlockST*").front()->position(), IsAt(10000 - 185, -15));
    EXPECT_EQ(Members(spec).size(), EntityIds().size() - 4);
}

TEST_F(SpecUpdate, WhatDrawsNothingLeavesTheTableAndItsGroupAlone) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    // A first output whose point is not given makes no group.
    Run(L"MS_QN\n:set 203 Арматура\n:check 426 1\n:click 229\n:click 424\n:key Esc");
    EXPECT_EQ(Stored(L"Арматура").GetHandle(), L"");
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 0u);

    Run(L"MS_QN\n:choose 270 Арматура\n:click 424\n10000,0");
    const SpecDefinition spec = Stored(L"Арматура");
    const GcDbObjectIdArray drawn = Members(spec);
    ASSERT_FALSE(drawn.empty());
    // The preview list cancelled: nothing is drawn, so nothing is erased and the routine hears nothing.
    const std::wstring cancelled = Run(L"MS_QN\n:choose 270 Арматура\n:check 428 1\n:click 424\n:click 2");
    EXPECT_THAT(cancelled, Not(HasSubstr(L"ГРУППА")));
    EXPECT_EQ(Members(Stored(L"Арматура")), drawn);
    EXPECT_EQ(Stored(L"Арматура").GetHandle(), spec.GetHandle());
}

TEST_F(SpecUpdate, ATableThatIsNotUpdatableIsDrawnAnewEachTime) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Разовая\n:click 229\n:click 424\n10000,0");
    Run(L"MS_QN\n:choose 270 Разовая\n:click 424\n10000,-1000");
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 2u);
    EXPECT_EQ(Stored(L"Разовая").GetHandle(), L"");
    EXPECT_EQ(Peek<GcDbGroup>(Stored(L"Разовая").GetGroupId()), nullptr);
}

TEST_F(SpecUpdate, NoPositionsOrNoneThatPassAreReported) {
    Run(L"MS_QN\n:set 203 Пустая\n:click 229");
    EXPECT_THAT(Run(L":click 424"), HasSubstr(L"Не найдено позиций на чертеже"));
    Rebar(L"2", 3, L"4000,0\n4500,800");
    SpecDefinition spec = Stored(L"Пустая");
    spec.m_strLayers = L"Другой";
    CSpecUtil::SaveSpec(spec.m_strId, spec);
    const std::wstring shown = Run(L"MS_QN\n:choose 270 Пустая\n:click 424");
    EXPECT_THAT(shown, HasSubstr(L"Не найдено позиций, удовлетворяющих параметрам выбора для спецификации \"Пустая\""));
    EXPECT_THAT(shown, HasSubstr(L"Не удалось обновить следующие спецификации:\nПустая"));
    EXPECT_EQ(Inserts(L"qnBlockST*").size(), 0u);
}

// Marks at three places, on two layers, in two constructions and a group.
struct SpecFilter : HostTest {
    GcDbObjectId Mark(double x, double y, std::wstring_view layer, int konstr, int group = 0) {
        const GcDbObjectId id = AddInsert(L"qnBlockPos", GcGePoint3d(x, y), {{L"ПОЗИЦИЯ", L"1"}});
        CDrawEntity::GetOrCreateLayer(layer);
        Open<GcDbEntity>(id, kForWrite)->setLayer(layer);
        PosXData{.konstrNumber = konstr, .groupNumber = group}.Write(id);
        return id;
    }

    GcDbObjectIdArray Filtered(std::wstring area, std::wstring layers, std::wstring konstr, std::wstring group = {}) {
        SpecDefinition spec;
        spec.m_strArea = std::move(area);
        spec.m_strLayers = std::move(layers);
        spec.m_strKonstr = std::move(konstr);
        spec.m_strGroup = std::move(group);
        spec.Parse();
        GcDbObjectIdArray ids = marks;
        FilterSpecSources(spec, ids);
        return ids;
    }

    GcDbObjectIdArray marks{Mark(10, 10, L"0", 1), Mark(500, 10, L"Арматура", 2, 7), Mark(10, 900, L"арматура", 1)};
};

TEST_F(SpecFilter, PositionsAreTakenByAreaLayerAndConstruction) {
    EXPECT_THAT(Filtered({}, {}, {}), ElementsAre(marks[0], marks[1], marks[2]));
    EXPECT_THAT(Filtered(L"0,0,1000,100", {}, {}), ElementsAre(marks[0], marks[1]));
    EXPECT_THAT(Filtered(L"0,0,300,1000", {}, {}), ElementsAre(marks[0], marks[2]));
    EXPECT_THAT(Filtered(L"0,0,1000", {}, {}), ElementsAre(marks[0], marks[1], marks[2]));  // no frame at all
    EXPECT_THAT(Filtered({}, L"АРМАТУРА", {}), ElementsAre(marks[1], marks[2]));
    EXPECT_THAT(Filtered({}, L"0,Прочее", {}), ElementsAre(marks[0]));
    EXPECT_THAT(Filtered({}, {}, L"*1"), ElementsAre(marks[0], marks[2]));
    EXPECT_THAT(Filtered({}, {}, L"2;5"), ElementsAre(marks[1]));
    EXPECT_THAT(Filtered({}, {}, {}, L"7"), ElementsAre(marks[1]));
    EXPECT_THAT(Filtered(L"0,0,1000,100", L"арматура", L"1;2"), ElementsAre(marks[1]));

    // A bounding object: what lies within its extents.
    const GcDbObjectId frame = AddLine(0, 0, 600, 50);
    EXPECT_THAT(Filtered(CDrawEntity::IdToHandleText(frame), {}, {}), ElementsAre(marks[0], marks[1]));
}

}  // namespace
}  // namespace tabulon
