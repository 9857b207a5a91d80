/*
 * Composes a single LISP expression as text and sends it to the command line of the current
 * document. calcvyb_qn reads CMDECHO, sets it to 0 and passes the old value to
 * BuildSteelSampleExpression, which puts the restoring call into the expression itself. The C++
 * side therefore never restores the variable. The expression joins the table's scale and text
 * height, the override list, the text style and the path of the user's file as arguments of the
 * routine.
 */
#include "Tabulon/Tools/SteelSample.h"

#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/TakeOff/Sheets/DialogOverVyb.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kRoutine = L"vyb_q++";
constexpr std::wstring_view kOverrides = L"Overrides";

// The default is text because it takes the same route as a stored value: ReadSettingsFile returns
// one of them and ToInt converts it.
int ReadUserInt(std::wstring_view section, std::wstring_view key, std::wstring_view defaultValue) {
    return ToInt(CDrawEntity::ReadSettingsFile(section, key, defaultValue));
}

// The result starts with a space so that it can follow the previous argument directly. A null
// style id and a style that cannot be opened both give nil, which keeps the position of the later
// arguments.
std::wstring TextStyleArgument() {
    if (gTableSettings.textStyleId.isNull()) return L" nil";
    const auto style = Peek<GcDbTextStyleTableRecord>(gTableSettings.textStyleId);
    if (!style) return L" nil";
    return L" " + QuoteLispString(style->name());
}

}  // namespace

// Records are numbered from 1. One is skipped when its class is empty or its "bUse" is zero or
// absent. A single used record with the values A, B, C and D gives (LIST (LIST "A" "B" "C" "D")).
std::wstring BuildOverrideList() {
    if (ReadUserInt(kOverrides, L"UseOverrides", L"1") == 0) return L"nil";
    const int count = StoredOverrideCount();
    std::wstring list;
    for (int i = 1; i <= count; ++i) {
        const std::wstring n = std::to_wstring(i);
        const std::wstring klass = CDrawEntity::ReadSettingsFile(kOverrides, L"Class" + n);
        if (klass.empty() || ReadUserInt(kOverrides, L"bUse" + n, L"0") == 0) continue;
        list += L" (LIST";
        for (const std::wstring& value : {klass, CDrawEntity::ReadSettingsFile(kOverrides, L"Profil" + n),
                                          CDrawEntity::ReadSettingsFile(kOverrides, L"GOST" + n),
                                          CDrawEntity::ReadSettingsFile(kOverrides, L"Pref" + n)})
            list += L" " + QuoteLispString(value);
        list += L")";
    }
    // Every record begins with its own space, so the outer "(LIST" needs none.
    return list.empty() ? L"nil" : L"(LIST" + list + L")";
}

std::wstring BuildSteelSampleExpression(int cmdEcho) {
    // The table values are zero until they were read once.
    LoadSpecTableSettings();
    // Must come after LoadSpecTableSettings, or a first call would work with zeros.
    const double tableScale = gTableSettings.scale;
    // A nonzero "MasVyb", which is also the default, replaces the table's scale with -1.
    const double scale = ToInt(CDrawEntity::ReadSettingsFile(L"Settings", L"MasVyb", L"1")) != 0 ? -1.0 : tableScale;
    // The height is taken back to scale 1 and then multiplied by the chosen scale: 250 at a table
    // scale of 100 stays 250 with that scale and becomes -2.5 with -1. A zero table scale gives 0
    // instead of a division by zero.
    const double height = tableScale != 0 ? gTableSettings.textHeight / tableScale * scale : 0;
    std::wstring iniPath = CDrawEntity::GetUserIniPath();
    // A backslash starts an escape sequence in a LISP string, while forward slashes are accepted
    // in paths.
    std::replace(iniPath.begin(), iniPath.end(), L'\\', L'/');
    // Without the routine the expression says so and still restores CMDECHO, which an error would skip.
    const std::wstring missing =
        QuoteLispString(L"\nНе загружена функция выборки стали " + std::wstring(kRoutine) + L".");
    // An unbound symbol is nil in LISP, so "if" on the routine's name tests whether it is loaded.
    // The closing (princ) keeps a return value off the command line, and the trailing space ends
    // the input as Enter would.
    return L"(progn (setq qor1 " + SystemUtil::DoubleToText(scale) + L") (setq htxt_v " +
           SystemUtil::DoubleToText(height) + L") (if " + std::wstring(kRoutine) + L" (" + std::wstring(kRoutine) +
           L" " + BuildOverrideList() + TextStyleArgument() + L" " + QuoteLispString(iniPath) + L" nil) (princ " +
           missing + L")) (SETVAR \"CMDECHO\" " + std::to_wstring(cmdEcho) + L") (princ)) ";
}

void calcvyb_qn() {
    int cmdEcho = 1;
    // The old value has to be read before the next call overwrites it with 0.
    CDrawEntity::GetSysVarInt(L"CMDECHO", cmdEcho);
    CDrawEntity::SetSysVarInt(L"CMDECHO", 0);
    gcDocManager().sendStringToExecute(curDoc(), BuildSteelSampleExpression(cmdEcho));
}

}  // namespace tabulon
