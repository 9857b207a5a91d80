#include "Mopc/Core/CommandTable.h"

#include "Mopc/Flag/EntFlag.h"
#include "Mopc/Layers/DialogObjects.h"
#include "Mopc/Layers/LayerCommands.h"
#include "Mopc/Norms/DialogNorma.h"
#include "Mopc/Rescue/SosCommand.h"
#include "Mopc/Stamps/SheetFormat.h"
#include "Mopc/Stamps/StampCommands.h"
#include "Mopc/TextEditor/EditText.h"
#include "Mopc/Tools/Keys.h"
#include "Mopc/Tools/PropertyMatching.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace mopc {
namespace {

struct Command {
    const wchar_t* name;
    void (*handler)();
    int flags = kCmdUsePickSet | kCmdRedraw;
};

// These run only while a drawing is open.
constexpr Command kDrawingCommands[] = {
    {L"MOPC_QN", mopc_qn},
    {L"TV", [] { EditText({}); }},
    {L"FLAG_QN",
     [] {
         if (const GcDbObjectId flag = PlaceFlag()) EditText(flag);
     }},
    {L"STE_QN", StampEditCommand},
    {L"STI_QN", FormatInsertCommand},
    {L"STEALL_QN", StampEditAllCommand},
    {L"LTOOL_QN", LayerToolsCommand},
    {L"LLOCK_QN", [] { SetAllLayersLocked(true); }},
    {L"LUNLOCK_QN", [] { SetAllLayersLocked(false); }},
    {L"CTL", CopyToLayersCommand},
    {L"EL_QN", sel_qn},
    {L"NORMA_QN", [] { CDialogNorma().DoModal(); }},
    {L"SOS", SosCommand},
};

}  // namespace

void AddCommands() {
    AddCommand(L"KEYS_QN", keys_qn, kCmdUsePickSet | kCmdRedraw | kCmdNoDocument);
    for (const Command& command : kDrawingCommands) AddDrawingCommand(command.name, command.handler, command.flags);
}

}  // namespace mopc
