// A module with three LISP functions.
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Lisp/NativeFunctions.h"
#include "Platform/Os/Text.h"

namespace {

enum FunctionCode { kShout, kQuiet, kFailing };

// A first argument that is no text gives -1; otherwise the text comes back in capitals.
void Shout() {
    const auto text = LispTextArgument(gcedGetArgs(), 0);
    if (!text) return gcedRetInt(-1);
    gcedRetStr(ToUpper(*text));
}

}  // namespace

extern "C" int gcrxEntryPoint(AppMessage message) {
    // The codes registered here come back through gcedGetFunCode; kQuiet has no branch below, so
    // its call sets no result.
    if (message == kLoadDwgMsg) {
        gcedDefun(L"shout_qn", kShout);
        gcedDefun(L"quiet_qn", kQuiet);
        gcedDefun(L"failing_qn", kFailing);
    }
    if (message == kInvkSubrMsg && gcedGetFunCode() == kShout) Shout();
    if (message == kInvkSubrMsg && gcedGetFunCode() == kFailing) gcdbFail(L"Не вышло.");
    return 0;
}
