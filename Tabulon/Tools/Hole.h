// HOLE_QN: a rectangular opening in a wall or a slab, dragged while a small window with its parameters stays open
// beside the drag. The opening is one filled solid; its sizes and bottom level become the texts of the position leader
// that labels it.
#pragma once

#include <memory>

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Jigs/Ent3Point.h"
#include "Tabulon/Tools/HoleGeometry.h"

namespace tabulon {

class CDialogHole : public CDialogQuorin {
public:
    explicit CDialogHole(CWnd* parent = nullptr);

    HoleParams params;
    std::wstring height;
    std::wstring level;

    // Also into the user's file.
    void SaveHoleSettings() { SaveSettings(true); }
    // Once the direction is asked for, the mode can no longer change.
    void DisableAxisCheck();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Reads the controls without complaint: a number that is being typed keeps the last good value meanwhile.
    void ReadControls();
    void UpdateControls();
};

class qnEntHole : public qnEnt3Point {
public:
    qnEntHole();

    // True when an opening was made.
    bool DragLoop() override;

    // Of the last commit.
    std::optional<HoleOutline> outline;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    bool TakeDirection(const GcGePoint3d& ucs) override { return ucs == directionPointUcs; }

private:
    void CloseDialog();
    void StartLeader();

    CDialogHole dialog_;
    std::wstring savedDirectionPrompt_;
};

void holecmd_qn();

}  // namespace tabulon
