#include "Platform/Editor/SystemVariables.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct SteelSample : HostTest {
    SteelSample() : HostTest({kTabulonModule}) {}

    // Stands in for the user's routine: prints what it was given, each text in quotes.
    void DefineStandIn() {
        // qor1 and htxt_v are not parameters: the routine reads them as global variables, so they
        // must be set before the call. The closing (princ) keeps the result from being echoed a
        // second time.
        Run(LR"((defun vyb_q++ (overrides style ini extra) (prin1 (list qor1 htxt_v overrides style ini extra)) (princ)))");
    }
};

TEST_F(SteelSample, TheRoutineGetsTheTableValuesTheUsedOverridesAndTheUserFile) {
    // Quotes and a trailing backslash would end or spoil a Lisp string unless they are escaped on
    // the way.
    const std::wstring quoted = L"Швеллер \"П\" \\";
    for (const auto& [key, value] : std::vector<std::pair<std::wstring, std::wstring>>{{L"Count", L"3"},
                                                                                       {L"bUse1", L"1"},
                                                                                       {L"Class1", quoted},
                                                                                       {L"Profil1", L"[ 10"},
                                                                                       {L"GOST1", L"8240"},
                                                                                       {L"Pref1", L"["},
                                                                                       {L"bUse2", L"0"},
                                                                                       {L"Class2", L"Лист"},
                                                                                       {L"bUse3", L"1"},
                                                                                       {L"Class3", L""}})
        CDrawEntity::WriteUserIni(L"Overrides", key, value);
    CDrawEntity::SetQuorinScale(50);
    DefineStandIn();
    gcedSetVar(L"CMDECHO", 1);
    const std::wstring printed = Run(L"CALCVYB_QN");
    std::wstring ini = CDrawEntity::GetUserIniPath();
    // The path is expected with forward slashes, as a backslash is the escape character in Lisp
    // strings.
    std::replace(ini.begin(), ini.end(), L'\\', L'/');
    // Without a fixed scale both values come negative: the height is the unscaled "THeigh" of 3.
    EXPECT_THAT(printed,
                HasSubstr(L"(-1 -3 ((\"Швеллер \\\"П\\\" \\\\\" \"[ 10\" \"8240\" \"[\")) nil \"" + ini + L"\" nil)"));
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);

    CDrawEntity::WriteUserIni(L"Settings", L"MasVyb", L"0");
    CDrawEntity::WriteUserIni(L"Overrides", L"bUse1", L"0");
    // With the scale fixed the values are positive, 50 and 3 x 50 = 150, and with no override in
    // use the list is nil.
    EXPECT_THAT(Run(L"CALCVYB_QN"), HasSubstr(L"(50 150 nil nil \"" + ini + L"\" nil)"));
    // The general switch outranks the single one: bUse1 is on again, yet the list stays nil.
    CDrawEntity::WriteUserIni(L"Overrides", L"UseOverrides", L"0");
    CDrawEntity::WriteUserIni(L"Overrides", L"bUse1", L"1");
    EXPECT_THAT(Run(L"CALCVYB_QN"), HasSubstr(L"(50 150 nil nil"));
}

TEST_F(SteelSample, WithoutTheRoutineItSaysSoAndRestoresTheEcho) {
    gcedSetVar(L"CMDECHO", 1);
    EXPECT_THAT(Run(L"CALCVYB_QN"), HasSubstr(L"Не загружена функция выборки стали vyb_q++."));
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);
}

}  // namespace
