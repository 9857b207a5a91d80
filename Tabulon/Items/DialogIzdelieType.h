// The choice of an item's kind: a page of meshes and a page of flat frames, each showing its kinds as picture buttons.
// The page of the chosen kind also knows which controls of the item dialog that kind uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Controls/CoolTab.h"

namespace tabulon {

class CDialogIzdelieRoot : public CDialog {
public:
    CDialogIzdelieRoot(const DialogTemplate& dialogTemplate, CWnd* parent);

    // This page when it holds the kind, which becomes its choice; else null.
    CDialogIzdelieRoot* SelectByCode(int code);
    CDialogIzdelieRoot* SelectByControl(int id);
    // Enables the controls of the dialog that are on the list and disables the others. Captions without an id stay.
    void ApplyToDialog(CWnd& dialog) const;
    // The controls that every kind uses, then those of the chosen kind.
    void SetupControls(const std::vector<int>& common);
    virtual void AddTypeControls() {}

    int chosenBitmap = 0;
    int chosenCode = 0;
    int chosenIndex = 0;
    std::vector<int> codes;
    std::vector<int> buttonIds;
    std::vector<int> bitmaps;
    std::vector<std::wstring> tooltips;
    std::vector<int> enabledControls;
    class CDialogIzdelieType* picker = nullptr;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;

    std::vector<std::unique_ptr<CCoolButton>> buttons_;
};

class CDialogIzdelieSetka : public CDialogIzdelieRoot {
public:
    CDialogIzdelieSetka();
    void AddTypeControls() override;
};

class CDialogIzdelieKarkasKR : public CDialogIzdelieRoot {
public:
    CDialogIzdelieKarkasKR();
    void AddTypeControls() override;
};

class CDialogIzdelieType : public CDialog {
public:
    static constexpr int kTemplateId = 264;

    explicit CDialogIzdelieType(CWnd* parent = nullptr);

    // The first page that holds the kind, which becomes the current one; null for a kind that no page holds.
    CDialogIzdelieRoot* FindType(int code);

    CDialogIzdelieSetka meshPage;
    CDialogIzdelieKarkasKR framePage;
    CDialogIzdelieRoot* chosenPage = nullptr;
    int currentPage = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnTabChange();
    std::vector<CDialogIzdelieRoot*> Pages() { return {&meshPage, &framePage}; }

    CCoolTab tabs_;
};

}  // namespace tabulon
