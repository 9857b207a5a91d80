/*
 * Keeps one pane in the status bar that shows the drawing scale and starts the scale commands. A
 * left click opens the scale dialog and a right click a menu, both under a document lock. The text
 * is refreshed by ShowScaleInPane, which the pane calls as an editor reactor and setscale_qn calls
 * after each change.
 */
#include "Tabulon/Core/ScalePane.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Editor/StatusBar.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Scale.h"

namespace tabulon {
namespace {

// The entries of the scale list count up from kFirstScale.
enum MenuCommand { kFirstScale = 1, kOther = 6682046, kFromObject, kToObjects, kMovePane };

bool IsPaneFirst() {
    return CDrawEntity::GetSettingInt(kGeneralSection, L"PanePos") != 0;
}

CMenu ScaleMenu(const std::vector<std::wstring>& scales) {
    CMenu menu{MenuItem::Separator(), {kFromObject, L"С объекта"}, {kToObjects, L"На объекты"},
               MenuItem::Separator(), {kOther, L"Другой"},         {kMovePane, L"Переместить панель"}};
    int command = kFirstScale;
    for (const std::wstring& scale : scales) {
        // Each scale goes in at the top, so the menu shows the list reversed: 1, 10, 20 appears as
        // 20, 10, 1 above the first separator. The command numbers still follow the list, and the
        // current scale is ticked.
        menu.InsertMenu(0, {command++, scale, true, SystemUtil::TextToDouble(scale) == CDrawEntity::GetQuorinScale()});
    }
    return menu;
}

// Undo and a change of space alter the scale too, so the pane also follows the editor.
class CQuorinPaneItem : public GcPane, private GcEditorReactor {
public:
    CQuorinPaneItem() { gcedEditor().addReactor(this); }

    void OnLButtonDown(CPoint) override { Run(scale_qn); }
    void OnLButtonDblClk(CPoint) override { Run(scale_qn); }
    void OnRButtonDown(CPoint point) override {
        Run([point] { ShowScaleMenu(point); });
    }

private:
    void commandEnded(const std::wstring&) override { ShowScaleInPane(); }
    void layoutSwitched(const std::wstring&) override { ShowScaleInPane(); }

    static void Run(const std::function<void()>& action) {
        // A click on the status bar comes outside any command, so the document must be locked
        // before the drawing is changed. If the lock fails, the click does nothing.
        if (const DocumentLock lock; lock) action();
    }

    static void ShowScaleMenu(CPoint point) {
        const std::vector<std::wstring> scales = LoadScaleList();
        switch (const int command = ScaleMenu(scales).Choose(point)) {
            // The menu was closed without a choice.
            case 0: break;
            case kOther: scale_qn(); break;
            case kFromObject: scaleget_qn(); break;
            case kToObjects: scaleset_qn(); break;
            case kMovePane:
                // Switches between first and last place. AddScalePane reads the value when it
                // places the pane, hence the request to restart.
                CDrawEntity::WriteUserIni(kGeneralSection, L"PanePos", IsPaneFirst() ? L"0" : L"1");
                MessageBox(L"Перезапустите приложение, панель Quorin++ будет перемещена.");
                break;
            // What remains is an entry of the list: command 3 is scales.at(2). The vector must be
            // the one the menu was built from, or the index could point to another scale.
            default: setscale_qn(SystemUtil::TextToDouble(scales.at(command - kFirstScale)), true);
        }
    }
};

std::unique_ptr<CQuorinPaneItem> gScalePane;

}  // namespace

void AddScalePane() {
    LogInfo("AddScalePane", L"CQuorinPaneItem");
    if (!gScalePane) gScalePane = std::make_unique<CQuorinPaneItem>();
    GcApStatusBar& bar = gcedGetApplicationStatusBar();
    gScalePane->SetMinWidth(bar.GetTextWidth(L"Масштаб"));
    gScalePane->SetToolTipText(L"Масштаб  Quorin++");
    ShowScaleInPane();
    if (IsPaneFirst()) {
        bar.Insert(0, *gScalePane);
    } else {
        bar.Add(*gScalePane);
    }
}

void RemoveScalePane() {
    gScalePane.reset();
}

void ShowScaleInPane() {
    // Without a pane this does nothing, so callers need not know whether it has been added.
    if (gScalePane) gScalePane->SetText(L"M = " + SystemUtil::DoubleToText(CDrawEntity::GetQuorinScale()));
}

}  // namespace tabulon
