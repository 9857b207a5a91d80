// "Соответствие параметров базы данных цветам элементов": the element colour table, one row per colour and linetype
// with the element they stand for.
#pragma once

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

namespace tabulon {

struct ColorItems;

class CDialogColorParam : public CDialog {
public:
    static constexpr int kTemplateId = 10009;
    enum Column { kColour, kLinetype, kFile, kClass, kProfile, kSteel, kColumnCount };

    explicit CDialogColorParam(CWnd* parent = nullptr);

    // The rows as items; rows without a colour or a file are left out.
    ColorItems CollectItems() const;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, CWnd* control) override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;

private:
    POSITION AddRow(POSITION after, const std::vector<std::wstring>& texts);
    int OnButton(XFList_Notify& record);

    CFListCtrl list_;
    int useColors_ = 0;
};

}  // namespace tabulon
