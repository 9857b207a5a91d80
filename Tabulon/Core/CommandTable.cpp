#include "Tabulon/Core/CommandTable.h"

#include "Shared/Foundation/ModuleSupport.h"
#include "Tabulon/Cables/CableCommands.h"
#include "Tabulon/Core/Scale.h"
#include "Tabulon/Items/DialogAddIzd.h"
#include "Tabulon/Items/ItemCommands.h"
#include "Tabulon/ManagedSpecs/SpecUpdater.h"
#include "Tabulon/Marks/AddVyn.h"
#include "Tabulon/Marks/PosCommands.h"
#include "Tabulon/Marks/PosPlacing.h"
#include "Tabulon/Positions/Dialog/DialogOptUpdate.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/FromPositions/SpecCommands.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/Tools/DialogAddons.h"
#include "Tabulon/Tools/DialogBeam.h"
#include "Tabulon/Tools/DialogItemBlock.h"
#include "Tabulon/Tools/Hole.h"
#include "Tabulon/Tools/SteelSample.h"
#include "Tabulon/Tools/TableCommands.h"
#include "Tabulon/Tools/ToolCommands.h"

namespace tabulon {
namespace {

struct Command {
    const wchar_t* name;
    void (*handler)();
    int flags = kCmdUsePickSet | kCmdRedraw;
};

// A handler runs only while a drawing is open. A new command takes its place in the order of registration.
constexpr Command kCommands[] = {
    {L"TEXTSPEC_QN", textspec_qn},
    {L"SPEC_QN", spec_qn},
    {L"REDKGI_QN", redkgi_qn, 0},
    {L"BURST_QN", burst_qn, 0},
    {L"IZDELIE_QN", izdelie_qn},
    {L"MKONSTR_QN", mkonstr_qn},
    {L"SCALE_QN", scale_qn},
    {L"SCALESET_QN", scaleset_qn},
    {L"SCALEGET_QN", scaleget_qn},
    {L"RECOVERPOS_QN", recoverpos_qn},
    {L"POS_QN", pos_qn},
    {L"POSG_QN", posg_qn},
    {L"POSZ_QN", posz_qn},
    {L"POSL_QN", posl_qn},
    {L"POSM_QN", posm_qn},
    {L"CALCVYB_QN", calcvyb_qn},
    {L"SAREA_QN", sarea_qn},
    {L"TSM_QN", tsm_qn},
    {L"ADDVYN_QN", addvyn_qn},
    {L"MKUPD_QN", mkupd_qn},
    {L"TABLE_QN", table_qn},
    {L"UV", uv},
    {L"TOD_QN", tod_qn},
    {L"ADDONS_QN", addons_qn},
    {L"HOLE_QN", holecmd_qn},
    {L"UOPT_QN", uopt_qn},
    {L"BCREATE_QN", bcreate_qn},
    {L"SELPOS_QN", selpos_qn},
    {L"BINSERT_QN", binsert_qn},
    {L"BINSERTBP_QN", binsertbp_qn},
    {L"RECVYNT_QN", recvynt_qn},
    {L"MS_QN", ms_qn},
    {L"RV_QN", rv_qn},
    {L"RVS_QN", rvs_qn},
    {L"ADDATTR_QN", addattr_qn},
    {L"ELSECT_QN", elsect_qn},
    {L"ELCHECK_QN", elcheck_qn},
    {L"ELCABLE_QN", elcable_qn},
    {L"LAYCABLE_QN", laycable_qn},
    {L"LAYSECT_QN", laysect_qn},
};

}  // namespace

void AddCommands() {
    for (const Command& command : kCommands) AddDrawingCommand(command.name, command.handler, command.flags);
}

}  // namespace tabulon
