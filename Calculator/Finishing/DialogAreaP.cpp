#include "Calculator/Finishing/DialogAreaP.h"

#include "Calculator/Finishing/FinishDialog.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Desktop.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/Ent.h"

namespace calculator {
namespace {

using namespace ui;

enum Control { kClear = 3, kArc = 236, kDeduct = 257 };

Element LayerRow(int layer, const wchar_t* height, const wchar_t* result, const wchar_t* reveal) {
    return Row{height, Edit(CFinishDialog::kHeightEdits[layer]),
               result, Edit(CFinishDialog::kResultEdits[layer]),
               reveal, Edit(CFinishDialog::kResultEdits[kWindowReveals + layer])};
}

const DialogTemplate kTemplate{
    207, L"Площадь поверхности (периметр)",
    Column{Grid{LayerRow(kLayer1, L"Высота1", L"Результат1", L"Окно"),
                LayerRow(kLayer2, L"Высота2", L"Результат2", L"Дв.1"),
                LayerRow(kLayer3, L"Высота3", L"Результат3", L"Дв.2"),
                Row{L"Умножать на", Edit(CFinishDialog::kFactor), L"Количество знаков", Edit(CFinishDialog::kDecimals),
                    Check(kArc, L"Дуга").Span(2)}},
           CFinishDialog::OpeningsGroup(),
           Row{Button(kDeduct, L"Вычесть"), Stretch(), Button(kClear, L"Очистить"), Button(IDCANCEL, L"Выход")}}};

// Modeless: the command goes on asking for points while it is open.
class CDialogAreaP : public CFinishDialog {
public:
    CDialogAreaP() : CFinishDialog(kTemplate, gcedGetGcadFrame()) {
        SetPersistenceName(L"Quorin++:AreaP");
        OnClick(kClear, &CDialogAreaP::Clear);
        OnClick(kDeduct, &CDialogAreaP::OnDeduct);
        // The reveal totals keep the decimals they were written with.
        OnChange(kDecimals, &CDialogAreaP::ShowLayerResults);
        for (int surface = 0; surface < kSurfaceCount; ++surface) {
            OnChange(kResultEdits[surface], [this, surface] {
                if (!showing_) totals_[surface] = SystemUtil::TextToDouble(GetDlgItemText(kResultEdits[surface]));
            });
        }
    }

    // With "Дуга", two segments make one arc. The points are in the UCS.
    void AddSegment(const GcGePoint3d& from, const GcGePoint3d& to) {
        if (!SizesFit()) return;
        if (IsDlgButtonChecked(kArc) && !arcStart_) {
            arcStart_ = from;
            return;
        }
        qnEnt pen;
        trace_.push_back(arcStart_ ? pen.DrawArc(nullptr, *arcStart_, from, to) : pen.DrawLine(nullptr, from, to));
        arcStart_.reset();
        CheckDlgButton(kArc, 0);
        if (const auto* segment = Peek<GcDbCurve>(trace_.back()))
            totals_.AddWall(segment->length() * SystemUtil::TextToDouble(GetDlgItemText(kFactor)), Heights());
        ShowLayerResults();
    }

    void Finish() {
        SaveSettings();
        Clear();
        DestroyWindow();
    }

protected:
    bool OnInitDialog() override {
        CFinishDialog::OnInitDialog();
        Clear();
        return true;
    }

    void OnOK() override {}
    void OnCancel() override { gcedGetGcadFrame()->PostMessage(WM_KEYDOWN, VK_ESCAPE); }
    bool OnKeepFocus() override { return GetWindowRect().PtInRect(GetCursorPos()); }

private:
    // Only what changed is written again, with the decimals of the moment.
    void ShowTotal(int surface) {
        showing_ = true;
        ShowResult(surface, totals_[surface]);
        showing_ = false;
    }

    void ShowLayerResults() {
        for (const int surface : {kLayer1, kLayer2, kLayer3}) ShowTotal(surface);
    }

    void Clear() {
        totals_ = {};
        for (int surface = 0; surface < kSurfaceCount; ++surface) ShowTotal(surface);
        const DocumentLock lock;
        for (const GcDbObjectId id : std::exchange(trace_, {}))
            if (auto segment = Open(id, kForWrite, kEvenIfLocked)) segment->erase();
    }

    void OnDeduct() {
        if (RequireSelection(kOpenings) < 0 || !SizesFit()) return;
        DeductOpening(Item<CListBox>(kOpenings).GetCurText());
    }

    void DeductOpening(std::wstring_view record) {
        const SurfaceChanges changes = OpeningEffects(record, Heights());
        totals_.Add(changes);
        for (int surface = 0; surface < kSurfaceCount; ++surface)
            if (changes[surface]) ShowTotal(surface);
    }

    SurfaceAreas totals_;  // not rounded
    bool showing_ = false;
    GcDbObjectIdArray trace_;
    std::optional<GcGePoint3d> arcStart_;
};

}  // namespace

void PerimeterAreaCommand() {
    auto from = gcedGetPoint(L"\nУкажите начальную точку:");
    CDialogAreaP dialog;
    if (!from || !dialog.Create()) return;
    // The prompt keeps the keyboard for the points typed next, unless the pointer is already over the dialog.
    dialog.ShowWindow(dialog.SendMessage(WM_KEEPFOCUS) ? SW_SHOW : SW_SHOWNOACTIVATE);
    while (const auto to = gcedGetPoint(L"\nУкажите следующую точку:", *from)) {
        dialog.AddSegment(*from, *to);
        from = to;
    }
    dialog.Finish();
}

}  // namespace calculator
