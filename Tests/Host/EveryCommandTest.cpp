// What holds for each command of the product, whatever it does.
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Tests/Support/HostTest.h"

namespace {

struct EveryCommand : HostTest {
    EveryCommand() : HostTest({kMainModule}) {}

    static std::vector<std::wstring> ProductCommands() {
        std::vector<std::wstring> names;
        for (const GcEdCommand& command : gcedRegCmds().commands())
            if (!command.module.empty()) names.push_back(command.globalName);
        return names;
    }

    void ExpectEscapeToEnd(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        constexpr int kMostEscapes = 5;
        Run(command);
        const auto isWaiting = [] { return !ActiveCommandNames().empty() || GetBlockingDialog(); };
        for (int i = 0; i < kMostEscapes && isWaiting(); ++i) Run(GetOpenQuestion() ? L":answer cancel" : L":key Esc");
        EXPECT_FALSE(isWaiting());
    }
};

TEST_F(EveryCommand, CanBeLeftWithEscapeAndThenHasDrawnNothing) {
    for (const std::wstring& command : ProductCommands()) ExpectEscapeToEnd(command);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(EveryCommand, ThatNeedsNoDrawingWorksWithoutOne) {
    Run(L"CLOSE");
    ASSERT_FALSE(curDoc());
    for (const std::wstring& command : ProductCommands())
        if (gcedRegCmds().lookup(command)->flags & kCmdNoDocument) ExpectEscapeToEnd(command);
}

}  // namespace
