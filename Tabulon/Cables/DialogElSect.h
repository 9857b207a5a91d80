// The data of a cable section before it is drawn, or of a picked piece: its laying type, free cross-section,
// designation, riser height and added length. A picked piece also shows the cables that lie on it, which can be
// erased from here. "Настройки" edits the laying types.
#pragma once

#include <optional>

#include "Platform/Windows/Controls/ListBox.h"
#include "Tabulon/Cables/CableLists.h"

namespace tabulon {

class CDialogElSect : public CDialogListSelectDb {
public:
    static constexpr int kTemplateId = 10019;
    enum Control {
        kHeight = 435,
        kTypes = 451,
        kArea = 452,
        kAddedLength = 454,
        kPos = 201,
        kVerticalHeight = 311,
        kOptions = 378,
        kClear = 210,
        kMarker = 458,
    };

    explicit CDialogElSect(CWnd* parent = nullptr);

    // As typed: none of them is checked as a number.
    std::wstring m_strType;  // the number of the laying type
    std::wstring m_strArea;
    std::wstring m_strPos;
    std::wstring m_strHeight;
    std::wstring m_strAddedLength;
    bool m_bVertical = false;
    std::optional<ElSectPiece> editedPiece;  // none for a new section
    bool markerWanted = false;               // left with "Блок-маркер"

protected:
    void ExchangeSettings(const SettingsExchange& settings) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool GetData() override;
    void InitColumns() override;
    void FillList() override;
    void AcceptSelection() override { OnBnClickedOk(); }

private:
    void FillTypeList();
    void EnableControls();
    void OnOptions();
    void OnClear();

    CListBox types_;
    SectionList allSections_;
    CableList cables_;
    std::vector<ListedRecord> cableRecords_;
};

}  // namespace tabulon
