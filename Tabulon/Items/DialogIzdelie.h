// The dialog of a reinforced-concrete item: its kind, its mark, its bars, pitches, sizes and outlets, the scale of its
// drawing and where its composition is recorded. The item object reads `params` and `options`; a new item starts from
// the values of the last one, which the drawing keeps in "QUORIN_IZDELIE", with its mark counted up.
#pragma once

#include <memory>

#include "Shared/Controls/DialogQuorin.h"
#include "Tabulon/Items/DialogIzdelieOptions.h"
#include "Tabulon/Items/DialogIzdelieType.h"
#include "Tabulon/Items/ItemParams.h"

namespace tabulon {

class CDialogDBMain;
class qnIzdelie;

inline constexpr std::wstring_view kIzdelieDict = L"QUORIN_IZDELIE";

class CDialogIzdelie : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 249;

    explicit CDialogIzdelie(CWnd* parent = nullptr);
    ~CDialogIzdelie() override;

    // Null for a new item; an object that is no item is taken for none.
    GcDbObjectId editedItem;
    ItemParams params;
    int typeCodeOnOpening = 0;
    double scaleOnOpening = 0;
    CDialogIzdelieOptions options;
    CDialogIzdelieType typePicker;
    CDialogIzdelieRoot* typeDescriptor = nullptr;

    // The object of the dialog's kind, given this dialog; null for a kind that no class draws.
    std::unique_ptr<qnIzdelie> CreateIzdelieEntity();
    // True, after telling the user, when another item of the drawing has the mark.
    bool IsMarkDrawn();
    // The values of `editedItem`; false when it is no item.
    bool LoadFromItem();
    // The choice of kind: its page, the picture and which controls are enabled.
    void ShowType();

protected:
    // The values of the last item of the drawing, and the drawing scale.
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool GetData() override;
    bool CheckData() override;
    bool EndOk() override;

private:
    void SetupTypeControls();
    void InitPairChecks();
    void OnPairCheck(int check);
    void FollowFirstValue(int first);
    void OnChooseBar(int button);
    void OnChooseType();
    void OnOptions();
    void OnBrowse();
    void OnWriteToFile();

    bool loaded_ = false;  // the first showing loads; a showing after the drag keeps what was typed
    std::unique_ptr<CDialogDBMain> basePage_;
};

}  // namespace tabulon
