// The fixture of every test that needs the host. See ScriptedHost.h for driving it and DrawingQueries.h for looking
// into the drawing.
//
//     struct LevelMark : HostTest {
//         LevelMark() : HostTest({kMainModule}) {}
//     };
//
//     TEST_F(LevelMark, WritesTheLevel) {
//         Run(L"OTM_QN\n:set 261 12,5");
//         EXPECT_EQ(ControlText(232), L"3");  // the dialog is still open
//         Run(LR"(
//             :click 1
//             0,0
//             15,10
//         )");
//         EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите первую точку"));
//         EXPECT_THAT(Texts(), ElementsAre(L"+12.500"));
//         EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(2.5, 0));
//     }
//
// What is still open when the test ends is cancelled then, after the locals of the test are gone: code that is left
// waiting must use members of the fixture instead.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/UserInput.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/GeometryMatchers.h"
#include "Tests/Support/ScriptedHost.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

inline constexpr const wchar_t* kMainModule = L"Quorinx64.grx";  // loads the next four
inline constexpr const wchar_t* kTabulonModule = L"qnTabulonx64.grx";
inline constexpr const wchar_t* kCalculatorModule = L"qnSumorax64.grx";
inline constexpr const wchar_t* kMopcModule = L"qnTooleryx64.grx";
inline constexpr const wchar_t* kFolioModule = L"qnFoliox64.grx";
inline constexpr const wchar_t* kSetupModule = L"C:\\Quorin\\SetupQuorinx64.grx";

class HostTest : public testing::Test, public ScriptedHost {
public:
    using ScriptedHost::Run;

protected:
    HostTest() = default;
    explicit HostTest(std::initializer_list<std::wstring> modules) : ScriptedHost(modules) {}

    // Stops the host while the members of a derived fixture are still there.
    void TearDown() override { Stop(); }

    static void DefineCommand(std::wstring_view name, std::function<void()> body, int flags = kCmdModal) {
        gcedRegCmds().addCommand(L"Test", name, name, flags, std::move(body));
    }
};

// Like IsAt, for a place that is known only roughly.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}
