/*
 * Runs the interactive drag of an opening together with a modeless parameter window. The window
 * writes each change straight into its members, and DrawContent reads them on every redraw, so the
 * preview follows the controls. DragLoop owns the sequence: open the window, drag until commit or
 * cancel, close the window, then store the texts and start the leader. The outline set by the
 * commit is what the texts and the leader are made from.
 */
#include "Tabulon/Tools/Hole.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/EntPosPoint.h"
#include "Tabulon/Marks/RunPosJig.h"

namespace tabulon {
namespace {

enum Control {
    kEnlarge = 311,
    kSlab = 312,
    kAxis = 313,
    kMargin = 432,
    kDiameter = 433,
    kHeight = 435,
    kLevel = 436,
};

using namespace ui;
const DialogTemplate kTemplate{
    301, L"Отверстие",
    Column{Row{Check(kEnlarge, L"Увеличить по ширине на"), Stretch(), Edit(kMargin).Chars(5)},
           Row{Check(kAxis, L"По оси с диаметром"), Stretch(), Edit(kDiameter).Chars(5)}, Check(kSlab, L"В перекрытии"),
           Row{Label(L"Высота"), Edit(kHeight).Chars(5), Label(L"Отметка"), Edit(kLevel).Chars(7)}}};

}  // namespace

CDialogHole::CDialogHole(CWnd* parent) : CDialogQuorin(kTemplate, parent) {
    OnClick({kEnlarge, kSlab, kAxis}, [this] { ReadControls(); });
    OnChange({kMargin, kDiameter, kHeight, kLevel}, [this] { ReadControls(); });
}

void CDialogHole::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kEnlarge, params.enlarge);
    DDX_Check(dx, kSlab, params.slab);
    DDX_Check(dx, kAxis, params.axis);
    DDX_Text(dx, kMargin, params.margin);
    DDX_Text(dx, kDiameter, params.diameter);
    DDX_Text(dx, kHeight, height);
    DDX_Text(dx, kLevel, level);
}

void CDialogHole::ExchangeSettings(const SettingsExchange& exchange) {
    // A freshly made HoleParams supplies the defaults, so they are defined in one place.
    const HoleParams usual;
    exchange.Value(L"Hole_CW", params.enlarge, usual.enlarge);
    exchange.Value(L"Hole_DW", params.margin, usual.margin);
    exchange.Value(L"Hole_CD", params.axis, usual.axis);
    exchange.Value(L"Hole_DIA", params.diameter, usual.diameter);
    exchange.Value(L"Hole_CH", params.slab, usual.slab);
    exchange.Value(L"Hole_H", height);
    exchange.Value(L"Hole_Otm", level);
}

bool CDialogHole::OnInitDialog() {
    SetPersistenceName(L"Quorin++:Hole");
    CDialogQuorin::OnInitDialog();
    UpdateControls();
    return true;
}

void CDialogHole::DisableAxisCheck() {
    if (IsWindow()) EnableDlgItem(kAxis, false);
}

void CDialogHole::ReadControls() {
    params.enlarge = IsDlgButtonChecked(kEnlarge) == 1;
    params.slab = IsDlgButtonChecked(kSlab) == 1;
    params.axis = IsDlgButtonChecked(kAxis) == 1;
    for (const auto& [id, value] : {std::pair{kMargin, &params.margin}, std::pair{kDiameter, &params.diameter}}) {
        if (const auto number = ParseDoubleWithComma(GetDlgItemText(id))) *value = *number;
    }
    height = GetDlgItemText(kHeight);
    level = GetDlgItemText(kLevel);
    UpdateControls();
}

// Follows what the geometry and the texts use: a slab in axis mode takes its width from the axis
// length and not from the diameter, and its label has neither height nor level.
void CDialogHole::UpdateControls() {
    EnableDlgItem(kMargin, params.enlarge);
    EnableDlgItem(kDiameter, params.axis && !params.slab);
    EnableDlgItem({kHeight, kLevel}, !params.slab);
}

// Enter in an edit takes what was typed; the window has no OK.
void CDialogHole::OnOK() {
    ReadControls();
}

void CDialogHole::OnCancel() {
    // Closing the window does not end the drag. The values read here stay in the object and go on
    // shaping the opening.
    ReadControls();
    SaveHoleSettings();
    DestroyWindow();
}

qnEntHole::qnEntHole() {
    // DrawContent empties the prompt in axis mode, so the original is kept to be put back when the
    // mode is switched off.
    savedDirectionPrompt_ = directionPrompt;
}

bool qnEntHole::DragLoop() {
    dialog_.LoadSettings();
    if (dialog_.Create(GetMainWindow())) {
        dialog_.ShowWindow(SW_SHOWNORMAL);
        // Activation goes back to the main window, so that input reaches the drag and not the
        // edits.
        if (CWnd* main = GetMainWindow()) SetActiveWindow(*main);
    }
    bool committed = false;
    for (;;) {
        const DragStatus status = Drag();
        if (status == kNormal) {
            Commit();
            // A commit whose points give no direction leaves no outline; the command then ends
            // without texts or leader.
            committed = outline.has_value();
            break;
        }
        if (status == kCancel) break;
    }
    CloseDialog();
    if (committed) {
        // The window is closed by now, but its parameters live in dialog_ and can still be read.
        const HoleTexts texts = MakeHoleTexts(*outline, dialog_.params.slab, dialog_.height, dialog_.level);
        // The position page takes them as the texts of the next position.
        CDrawEntity::WriteDictString(texts.top, L"TXTTOP_VYN");
        // Written even when empty, or the level of an earlier opening would be left for this one.
        // Both texts must be in place before the leader starts.
        CDrawEntity::WriteDictString(texts.bottom, L"TXTBOT_VYN");
        StartLeader();
    }
    return committed;
}

// The leader starts at the centre of the opening, which is its only element point.
void qnEntHole::StartLeader() {
    qnEntPosPoint leader(kPlainMark);
    leader.stage = kFirstPointStage;
    const GcGePoint3d centre = outline->Centre();
    leader.elementPointsUcs = {centre};
    // The same point in world coordinates; the two lists have to agree.
    leader.elementPoints = {ToWorld(centre)};
    RunPosJig(leader, {}, 0);
}

void qnEntHole::CloseDialog() {
    // The user may have closed the window during the drag, and OnCancel has then saved the
    // settings already.
    if (!dialog_.IsWindow()) return;
    dialog_.SaveHoleSettings();
    dialog_.SendMessage(WM_CLOSE);
}

void qnEntHole::DrawContent(GcGiWorldDraw* draw) {
    if (stage == kFirstPointStage) return;
    // This runs on every redraw of the stage, possibly after the window is gone, which
    // DisableAxisCheck allows for.
    if (stage == kDirectionStage) dialog_.DisableAxisCheck();
    const HoleParams& params = dialog_.params;
    if (params.axis) {
        directionPrompt.clear();
    } else {
        directionPrompt = savedDirectionPrompt_;
        if (stage == kSecondPointStage) {
            // No direction is known yet, so the preview takes the Y axis of the UCS. Corners at
            // (0, 0) and (400, 200) then show an upright rectangle 400 wide and 200 long, before
            // any margin.
            directionPointUcs = secondPointUcs + GcGeVector3d(0, 1, 0);
            directionPoint = ToWorld(directionPointUcs);
        }
    }
    const auto shape = MakeHoleOutline(positionUcs, secondPointUcs, directionPointUcs, params);
    // A call without a draw target is the commit; previews must not touch the stored outline.
    if (!draw) outline = shape;
    // A solid takes its last two corners crosswise. In outline order, a, c, b, d, it would be
    // drawn as a bow tie.
    if (shape) DrawSolid(draw, shape->a, shape->c, shape->d, shape->b);
}

void holecmd_qn() {
    qnEntHole().DragLoop();
}

}  // namespace tabulon
