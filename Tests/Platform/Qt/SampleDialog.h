// A dialog with one of every stock control, which notes what they report.
#pragma once

#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/Dialog.h"

// Shows each line's number in every column.
class NumberList : public CListCtrl {
public:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
};

class SampleDialog : public CDialog {
public:
    enum Control {
        kLevel = 100,
        kCount,
        kSpin,
        kLayer,
        kColor,
        kFromBase,
        kMixed,
        kLeft,
        kRight,
        kNotes,
        kNames,
        kRows,
        kPicture,
        kProgress,
        kBrowse,
        kResult,
        kPushLike,
    };
    static constexpr int kPictureNumber = 7;

    SampleDialog();

    // Whether the control has sent this code since the last time it was asked.
    bool Reported(int id, int code);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* control) override;

private:
    std::vector<std::pair<int, int>> reports_;
};
