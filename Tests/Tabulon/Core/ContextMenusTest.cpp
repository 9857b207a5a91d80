#include <gtest/gtest.h>

#include <set>

#include "Tabulon/Core/ContextMenus.h"

namespace {

using namespace tabulon;

// Dialogs pick their pop-up by position, and each handles the commands by id, so both must stay where they are.
TEST(ContextMenus, PopupsStandAtTheirIndexAndNoIdRepeatsWithinOne) {
    const struct {
        ContextPopup popup;
        const wchar_t* name;
        int firstCommand;
        int items;
    } kPopups[] = {
        {kPopupContext, L"Context", kMenuAddRecord, 4},
        {kPopupIzdelie, L"Изделие", kMenuOnlyThisDrawing, 2},
        {kPopupTsm, L"ТСМ", kMenuAddGroup, 14},
        {kPopupSpecList, L"SpecList", kMenuSelectInDrawing, 7},
        {kPopupSpecList2, L"SpecList2", kMenuRenumberPositions, 1},
        {kPopupSpecList3, L"SpecList3", kMenuUncheckZero, 5},
        {kPopupKonstr, L"Konstr", kMenuUncheckAll, 2},
        {kPopupElCable, L"ElCable", kMenuRenameCable, 3},
    };
    const CMenu all = LoadContextMenus();
    ASSERT_EQ(all.GetMenuItemCount(), kPopupCount);
    for (const auto& expected : kPopups) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(all.Items().at(expected.popup).text, expected.name);
        const CMenu popup = LoadContextMenu(expected.popup);
        std::set<int> ids;
        for (const MenuItem& item : popup.Items()) {
            if (item.IsSeparator()) continue;
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        }
        EXPECT_EQ(ids.size(), expected.items);
        EXPECT_EQ(popup.Items().front().id, expected.firstCommand);
    }
}

// The item-file list of the take-off drops the first item and keeps the path command alone.
TEST(ContextMenus, AChangedCopyLeavesTheResourceAsItWas) {
    CMenu files = LoadContextMenu(kPopupIzdelie);
    files.DeleteMenu(kMenuOnlyThisDrawing);
    ASSERT_EQ(files.GetMenuItemCount(), 1);
    EXPECT_EQ(files.Items().front().id, kMenuToggleRelativePath);
    EXPECT_EQ(LoadContextMenu(kPopupIzdelie).GetMenuItemCount(), 2);
}

}  // namespace
