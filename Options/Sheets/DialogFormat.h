// The size, the orientation and the title block of a sheet. They are kept in the drawing alone.
#pragma once

#include "Options/Annotations/DialogOtmPlan.h"

namespace options {

// Why the title block of a sheet cannot be inserted from that file, in the user's words; nothing when it can.
std::optional<std::wstring> StampFileProblem(const std::wstring& path);

class CDialogFormat : public CDialogOtmPlan {
public:
    CDialogFormat();

    bool IsCustomFormat() const { return formatName.starts_with(L'<'); }

    std::wstring formatName = L"A2";
    int sheetWidth = 0;  // the long side, on paper
    int sheetHeight = 0;
    int portrait = 0;
    std::wstring stampFile;
    int stampAsXref = 0;
    int approvalStamp = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool GetData() override;
    // Sheets follow the settings of tables, not those of annotations.
    void LoadAnnotationStyle() override {}
    void OnMoreSettings() override;

private:
    void OnFormatChanged();
    void OnBrowseStamp();
};

}  // namespace options
