#include "Platform/Os/Ini.h"
#include "Platform/Windows/WindowScript.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

struct ProductOptions : HostTest {
    ProductOptions() : HostTest({kMainModule}) {}

    static std::wstring UserValue(std::wstring_view section, std::wstring_view key) {
        return os::ReadIni(L"C:\\Quorin\\App\\Quorin++.ini", section, key).value_or(L"none");
    }
};

TEST_F(ProductOptions, SavesAllPagesInTheDrawingAndOnRequestAsDefaults) {
    Run(L"OPTIONS_QN\n:set 253 50\n:set 223 4");
    SaveForReview(*GetScriptWindow(), L"OptionsTables");
    Run(L":choose 200 Детали оформления\n:set 223 5");
    SaveForReview(*GetScriptWindow(), L"OptionsDetails");
    Run(L":choose 200 Общие\n:check 228 1\n:check 284 0\n:choose 281 Электрика\n:key Enter");
    SaveForReview(*GetScriptWindow(), L"OptionsGeneral");
    EXPECT_EQ(UserValue(L"DocBar", L"Show"), L"1");
    EXPECT_EQ(UserValue(L"Settings", L"CPField"), L"0");
    EXPECT_EQ(UserValue(L"General", L"Specialization"), L"none");

    Run(L":click 2\nOPTIONS_QN\n:click 3");
    const TagValues defaults{{L"Scale", L"50"}, {L"Specialization", L"2"}, {L"THeigh", L"4"}, {L"THeigh_DO", L"5"}};
    for (const auto& [key, value] : defaults) EXPECT_EQ(UserValue(L"General", key), value);
}

TEST_F(ProductOptions, OneRefusedValueStoresNothing) {
    EXPECT_THAT(Run(L"OPTIONS_QN\n:set 223 4\n:set 253 0\n:click 1"), HasSubstr(L"должен быть больше 0"));
    Run(L":set 253 50\n:choose 200 Детали оформления\n:set 223 x\n:click 1\n:key Esc\nOPTIONS_QN");
    EXPECT_EQ(ControlText(253), L"1");
    EXPECT_EQ(ControlText(223), L"3");
}

}  // namespace
