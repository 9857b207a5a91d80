#include <cstdio>

#include "Host/Arguments.h"
#include "Host/ScriptProgram.h"
#include "Host/WorkbenchProgram.h"
#include "Platform/Os/Home.h"

int main(int argc, char** argv) {
    constexpr int kUsageError = 2;
    const auto arguments = ParseArguments({argv + 1, argv + argc});
    if (!arguments) {
        std::fputs(kUsage.data(), stderr);
        return kUsageError;
    }
    if (arguments->home) os::SetHome(*arguments->home);
    return arguments->script ? RunScriptProgram(*arguments) : RunWorkbenchProgram(*arguments);
}
