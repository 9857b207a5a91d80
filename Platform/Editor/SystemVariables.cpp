/*
 * Finds a variable by its upper-case name in three places in turn: the table of read-only
 * variables, the host's settings, and the variables of the current drawing. The typed getters
 * build on the general one and fall back to 0 or an empty text. Setting reads the variable first,
 * because the present value shows both that it exists and which kind of value it takes.
 */
#include "Platform/Editor/SystemVariables.h"

#include <map>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DrawingVariables.h"
#include "Platform/Editor/Internal/HostSettings.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

using namespace editor;

namespace {

using Reading = std::optional<SysVarValue>;

// Bit 1 for a command, bit 2 for another one inside it.
int CommandActivity() {
    const size_t depth = ActiveCommandNames().size();
    // The bits add up: no command gives 0, one gives 1, and two or more give 1 + 2 = 3.
    return depth == 0 ? 0 : depth == 1 ? 1 : 3;
}

// A drawing without a name has no folder of its own, so the documents folder stands in. The caller
// must make sure that a drawing is open.
std::wstring DrawingFolder() {
    return os::JoinPath(curDoc()->isNamed() ? os::ParentFolder(curDoc()->fileName()) : os::kDocumentsFolder.data(),
                        L"");
}

// SysVarValue has no kind for vectors, so directions are handed out as points.
GcGePoint3d AsPoint(const GcGeVector3d& vector) {
    return GcGePoint3d::kOrigin + vector;
}

// needsDrawing makes gcedGetVar check for a drawing before it calls read, since readers use
// curDoc() without a check of their own.
struct ReadOnlyVariable {
    bool needsDrawing;
    SysVarValue (*read)();
};

// Keys must be in upper case, as names are converted before the lookup. A name listed here hides a
// setting or drawing variable of the same name and cannot be set.
const std::map<std::wstring_view, ReadOnlyVariable> kReadOnlyVariables{
    {L"ACADVER", {false, []() -> SysVarValue { return L"24.0"; }}},
    {L"CMDACTIVE", {false, []() -> SysVarValue { return CommandActivity(); }}},
    {L"CMDNAMES", {false, []() -> SysVarValue { return Join(ActiveCommandNames(), L"'"); }}},
    {L"TEMPPREFIX", {false, []() -> SysVarValue { return std::wstring(os::kTempFolder) + L'\\'; }}},
    {L"DBMOD", {true, []() -> SysVarValue { return curDoc()->isModified() ? 1 : 0; }}},
    {L"DWGNAME", {true, []() -> SysVarValue { return curDoc()->docTitle(); }}},
    {L"DWGPREFIX", {true, []() -> SysVarValue { return DrawingFolder(); }}},
    {L"DWGTITLED", {true, []() -> SysVarValue { return curDoc()->isNamed() ? 1 : 0; }}},
    {L"LASTPOINT", {true, []() -> SysVarValue { return LastPoint(); }}},
    {L"UCSORG", {true, []() -> SysVarValue { return gcedGetCurrentUCS().origin(); }}},
    {L"UCSXDIR", {true, []() -> SysVarValue { return AsPoint(gcedGetCurrentUCS().xAxis()); }}},
    {L"UCSYDIR", {true, []() -> SysVarValue { return AsPoint(gcedGetCurrentUCS().yAxis()); }}},
    {L"VIEWCTR", {true, []() -> SysVarValue { return gcedTrans(curDoc()->view().center, kWcs, kUcs); }}},
    {L"VIEWDIR", {true, []() -> SysVarValue { return AsPoint(gcedTrans(GcGeVector3d::kZAxis, kWcs, kUcs)); }}},
    {L"VIEWSIZE", {true, []() -> SysVarValue { return curDoc()->view().height; }}},
};

// The value as one of the same kind as `model`; whole and real numbers convert when nothing is lost.
Reading OfSameKind(const SysVarValue& value, const SysVarValue& model) {
    const int* whole = std::get_if<int>(&value);
    const double* real = std::get_if<double>(&value);
    // Infinity and NaN are refused even where the variable holds a real.
    if (real && !std::isfinite(*real)) return std::nullopt;
    if (value.index() == model.index()) return value;
    if (whole && std::holds_alternative<double>(model)) return static_cast<double>(*whole);
    if (whole && std::holds_alternative<std::wstring>(model)) return std::to_wstring(*whole);
    // 2.0 becomes 2, while 2.5 is refused. The bound keeps the number within the range of int,
    // outside which the cast would be undefined.
    if (real && std::holds_alternative<int>(model) && std::abs(*real) < 1e9 && *real == std::trunc(*real))
        return static_cast<int>(*real);
    return std::nullopt;
}

// Null both when there is no reading and when it is of another kind.
template <class T>
const T* ValueIf(const Reading& reading) {
    return reading ? std::get_if<T>(&*reading) : nullptr;
}

}  // namespace

std::optional<SysVarValue> gcedGetVar(std::wstring_view name) {
    const std::wstring key = ToUpper(name);
    if (const auto variable = kReadOnlyVariables.find(key); variable != kReadOnlyVariables.end())
        return variable->second.needsDrawing && !curDoc() ? Reading() : variable->second.read();
    if (Reading setting = GetHostSetting(key)) return setting;
    return curDoc() ? GetDrawingVariable(*curDoc(), key) : std::nullopt;
}

int gcedGetVarInt(std::wstring_view name) {
    // A real is not rounded: a variable that holds 2.5 reads as 0 here.
    const Reading reading = gcedGetVar(name);
    return ValueIf<int>(reading) ? *ValueIf<int>(reading) : 0;
}

double gcedGetVarReal(std::wstring_view name) {
    const Reading reading = gcedGetVar(name);
    if (const int* whole = ValueIf<int>(reading)) return *whole;
    return ValueIf<double>(reading) ? *ValueIf<double>(reading) : 0;
}

std::wstring gcedGetVarString(std::wstring_view name) {
    const Reading reading = gcedGetVar(name);
    return ValueIf<std::wstring>(reading) ? *ValueIf<std::wstring>(reading) : std::wstring();
}

bool gcedSetVar(std::wstring_view name, const SysVarValue& value) {
    const std::wstring key = ToUpper(name);
    // A read-only variable is treated like an unknown one, so both end in false.
    const Reading current = kReadOnlyVariables.contains(key) ? std::nullopt : gcedGetVar(key);
    // The present value is the model: a whole 3 given to a real variable is stored as 3.0.
    const Reading wanted = current ? OfSameKind(value, *current) : std::nullopt;
    if (!wanted) return false;
    // A drawing is open here: the name is neither read-only nor a host setting, so its present
    // value can only have come from the drawing.
    if (!GetHostSetting(key)) return SetDrawingVariable(*curDoc(), key, *wanted);
    SetHostSetting(key, *wanted);
    return true;
}
