/*
 * Fills a list control with two stored anchors and checks row order, focus, columns and the colour
 * that marks an anchor without an object.
 */
#include "Platform/Database/Entities/Line.h"
#include "Shared/Controls/AnchorList.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

using AnchorList = HostTest;

TEST_F(AnchorList, ListsFromTheLastNameSelectsAndMarksAnchorsWithoutObject) {
    const GcDbObjectId object = Add<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(1, 0));
    CAnchorUtil::WriteAnchor(L"1", {L"Стены", L"1", CDrawEntity::IdToHandleText(object), L"2", L"X*3", L"1", L""});
    // The handle FFFFF belongs to no object in this drawing, so this row gets the marked
    // background.
    CAnchorUtil::WriteAnchor(L"2", {L"Балки", L"2", L"FFFFF", L"", L"", L"", L""});

    CFListCtrl list;
    CAnchorList anchors(list);
    anchors.InitAnchorList();
    anchors.FillAnchorList(L"2", object);
    EXPECT_EQ(anchors.GetKey(list.GetFocusFRow()), L"2");
    // Without a key the focus goes to the anchor that holds the given object; above, the key 2 won
    // over that object.
    anchors.FillAnchorList({}, object);
    EXPECT_EQ(anchors.GetKey(list.GetFocusFRow()), L"1");

    EXPECT_EQ(list.ScriptPrint(),
              L"Стены\t2\tX*3\t1\t" + CDrawEntity::IdToHandleText(object) + L"\nБалки\t\t\t\tFFFFF");
    EXPECT_EQ(list.GetColor(FLCL_BACKGROUND, list.FindIndex(kRootRow, 1), 1), RGB(250, 192, 192));
    EXPECT_EQ(list.GetColor(FLCL_BACKGROUND, list.FindIndex(kRootRow, 0), 1), list.GetBkColor());
}

}  // namespace
