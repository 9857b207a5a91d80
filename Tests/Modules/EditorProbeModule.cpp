// A module that tells on the command line which messages it gets, and has one command and per-drawing data.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DataManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Os/Format.h"

namespace {

AsdkDataManager<int> counts;

void CountInDrawing() {
    gcutPrint(Format(L"\ncount %d", ++counts.docData()));
}

}  // namespace

extern "C" int gcrxEntryPoint(AppMessage message) {
    gcutPrint(Format(L"\nmessage %d", message));
    if (message == kInitAppMsg) gcedRegCmds().addCommand(L"Probe", L"_COUNT", L"СЧЕТ", kCmdModal, CountInDrawing);
    return 0;
}
