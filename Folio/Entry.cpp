// The entry point of the drawing library: one command and one LISP function.
#include "Folio/FolioCommand.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/ModuleSupport.h"

namespace folio {
namespace {

constexpr int kNoBlockName = -1;
constexpr int kNoFileName = -2;

// (ins_def_block_qn block file) brings the definition of a block into the drawing, and gives 0 when it is there.
void InsDefBlock(const LispArguments& arguments) {
    const auto blockName = LispTextArgument(arguments, 0);
    const auto path = LispTextArgument(arguments, 1);
    if (!blockName) return gcedRetInt(kNoBlockName);
    if (!path) return gcedRetInt(kNoFileName);
    CDrawEntity::ImportBlockDefinition(*path, *blockName);
}

constexpr LispFunction kLispFunctions[] = {{L"ins_def_block_qn", InsDefBlock}};

void InitFolioApplication() {
    AddDrawingCommand(L"folio_qn", FolioCommand, kCmdModal);
}

}  // namespace
}  // namespace folio

int gcrxEntryPoint(AppMessage message) {
    using namespace folio;
    switch (message) {
        case kInitAppMsg: InitFolioApplication(); break;
        case kUnloadAppMsg: RemoveCommands(); break;
        case kLoadDwgMsg: funcload(kLispFunctions); break;
        case kInvkSubrMsg: dofun(kLispFunctions); break;
    }
    return 0;
}
