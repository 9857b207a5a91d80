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

constexpr int kTransparent = kCmdTransparent | kCmdUsePickSet;

// In the order of registration. All but KEYS_QN run only while a drawing is open. The layer picker, norm control
// and the rescue may also be called at another command's prompt.
constexpr Command kCommands[] = {
    {L"MOPC_QN", mopc_qn},
    {L"KEYS_QN", keys_qn, kCmdUsePickSet | kCmdRedraw | kCmdNoDocument},
    {L"EL_QN", sel_qn},
    {L"LTOOL_QN", LayerToolsCommand},
    {L"LLOCK_QN", [] { SetAllLayersLocked(true); }},
    {L"LUNLOCK_QN", [] { SetAllLayersLocked(false); }},
    {L"TV", [] { EditText({}); }},
    {L"FLAG_QN",
     [] {
         // The flag that was just placed, by its id: the drawing may have appended something after it.
         if (const GcDbObjectId flag = PlaceFlag()) EditText(flag);
     }},
    {L"STE_QN", StampEditCommand},
    {L"STI_QN", FormatInsertCommand},
    {L"STEALL_QN", StampEditAllCommand},
    {L"CTL", CopyToLayersCommand, kTransparent},
    {L"NORMA_QN", [] { CDialogNorma().DoModal(); }, kTransparent},
    {L"SOS", SosCommand, kTransparent},
};

}  // namespace

void AddCommands() {
    for (const Command& command : kCommands) {
        const auto add = command.flags & kCmdNoDocument ? AddCommand : AddDrawingCommand;
        add(command.name, command.handler, command.flags);
    }
}

}  // namespace mopc
