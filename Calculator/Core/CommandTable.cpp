#include "Calculator/Core/CommandTable.h"

#include "Calculator/Counting/DialogCalculator.h"
#include "Calculator/Finishing/DialogAreaP.h"
#include "Calculator/Finishing/DialogAreaPL.h"
#include "Calculator/Finishing/MaterialsList.h"
#include "Calculator/Properties/DialogAnchor.h"
#include "Calculator/Properties/DialogCalcProp.h"
#include "Calculator/Rooms/DialogAreaSum.h"
#include "Calculator/Rooms/EntArea.h"
#include "Calculator/Updatable/FieldCommand.h"
#include "Calculator/Vertices/VertexCommands.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace calculator {
namespace {

struct Command {
    const wchar_t* name;
    void (*handler)();
    int flags = kCmdUsePickSet | kCmdRedraw;
};

// The work is done by the editor reactors of this and other modules, as the command starts.
void UpdateFieldsCommand() {}

// Each works on a drawing, so with none open it only says so.
constexpr Command kCommands[] = {
    {L"A2L_QN", ArcToLineCommand, kCmdUsePickSet},
    {L"L2A_QN", LineToArcCommand, kCmdUsePickSet},
    {L"DELV_QN", DeleteVertexCommand, kCmdUsePickSet},
    {L"ADDV_QN", AddVertexCommand, kCmdUsePickSet},
    {L"SCALC_QN", SpecialCalculatorCommand, kCmdModal},
    {L"AREA_QN", RoomAreaCommand},
    {L"AREASUM_QN", AreaSumCommand},
    {L"TAREA_QN", AreaSumCommand},
    {L"AMAT_QN", FinishCommand},
    {L"CMAT_QN", MaterialsListCommand},
    {L"AREAP_QN", PerimeterAreaCommand},
    {L"FIELD_QN", FieldTextCommand},
    {L"CP_QN", CalcPropertyCommand},
    {L"ANC_QN", AnchorManagerCommand},
    {L"UF", UpdateFieldsCommand},
};

}  // namespace

void AddCommands() {
    for (const Command& command : kCommands) AddDrawingCommand(command.name, command.handler, command.flags);
}

}  // namespace calculator
