#include "Options/Core/CommandTable.h"

#include "Options/BreakLine/EntBrline.h"
#include "Options/Core/DialogAbout.h"
#include "Options/Core/Loader.h"
#include "Options/Core/Relocation.h"
#include "Options/DocBar/DocBar.h"
#include "Options/Leaders/EntVynCoord.h"
#include "Options/Leaders/EntVynIzm.h"
#include "Options/Leaders/EntVynRomb.h"
#include "Options/Levels/EntOtm.h"
#include "Options/Levels/EntOtmPlan.h"
#include "Options/Levels/LevelCommands.h"
#include "Options/Nodes/EntUzel.h"
#include "Options/Nodes/EntUzelP.h"
#include "Options/Sections/EntSech.h"
#include "Options/Sections/SectionName.h"
#include "Options/Settings/DialogGeneral.h"
#include "Options/Sheets/EntFormat.h"
#include "Options/Symbols/EntOtv.h"
#include "Options/Symbols/EntSkoba.h"
#include "Options/Symbols/LoadScheme.h"
#include "Options/Welds/EntKap.h"
#include "Options/Welds/EntSvarka.h"
#include "Options/Welds/EntSvarkaG.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace options {
namespace {

struct Command {
    const wchar_t* name;
    void (*handler)();
};

constexpr Command kProductCommands[] = {
    {L"ABOUT_QN", about_qn},   {L"HELP_QN", help_qn}, {L"UNINSTALL_QN", uninstall_qn}, {L"MKVER_QN", mkver_qn},
    {L"MKVERC_QN", mkverc_qn}, {L"VER_QN", ver_qn},   {L"VERC_QN", verc_qn},
};

// These run only while a drawing is open.
constexpr Command kDrawingCommands[] = {
    {L"OPTIONS_QN", options_qn}, {L"FORMAT_QN", format_qn}, {L"SVARKA_QN", svarka_qn}, {L"SVARKAG_QN", svarkag_qn},
    {L"KAP_QN", kap_qn},         {L"SKOB_QN", skob_qn},     {L"OTV_QN", otv_qn},       {L"RASHEMA_QN", rashema_qn},
    {L"OTM_QN", otm_qn},         {L"OTMB_QN", otmb_qn},     {L"OTME_QN", otme_qn},     {L"OTMP_QN", otmp_qn},
    {L"UZEL_QN", uzel_qn},       {L"UZELP_QN", uzelp_qn},   {L"SECH_QN", sech_qn},     {L"NSECH_QN", nsech_qn},
    {L"BRLINE_QN", brline_qn},   {L"IZM_QN", izm_qn},       {L"VYNR_QN", vynr_qn},     {L"COORD_QN", coord_qn},
};

}  // namespace

void AddCommands() {
    for (const Command& command : kProductCommands)
        AddCommand(command.name, command.handler, kCmdUsePickSet | kCmdNoDocument);
    for (const Command& command : kDrawingCommands) AddDrawingCommand(command.name, command.handler);
}

}  // namespace options
