// Numbers as text, typed formulas, paths beside the drawing, side databases, and the loading of modules and LISP files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Os/Modules.h"
#include "Shared/Foundation/MassPrecision.h"

class GcDbDatabase;

class SystemUtil {
public:
    // ---- Texts and numbers.

    // Keeps empty pieces, but one final separator adds none: "a;;b;" is "a", "", "b".
    static std::vector<std::wstring> SplitText(std::wstring_view text, wchar_t separator);
    static int FindStringNoCase(std::wstring_view text, const std::vector<std::wstring>& list);  // -1 when absent
    static std::wstring DoubleToText(double value);  // up to 15 significant digits
    static std::wstring FloatToText(float value);    // up to 6
    static std::wstring Int64ToText(int64_t value);
    // Reads "," as a decimal point, as users type it: "1,5" is 1.5. 0 for a text that does not begin with a number.
    static double TextToDouble(std::wstring_view text);
    // Keeps what stands before the first blank.
    static void CutAtFirstSpace(std::wstring& text);
    // The 15-digit text, written again with `decimals` fixed decimals when it has a point; -1 takes the drawing's
    // LUPREC.
    static std::wstring FormatWithLuprec(double value, int decimals = -1);

    static MassPrecision LoadMassPrecision();
    // Always with "."; without `decimals`, their number goes by the magnitude.
    static std::wstring FormatMass(double mass, MassKind kind, const MassPrecision& precision,
                                   std::optional<int> decimals = {});

    // ---- Formulas, as users type them: "," is a point, a small Latin or Cyrillic "x" multiplies and ":" divides.

    // Nothing for an error or a result that is not finite.
    static std::optional<double> EvaluateExpression(std::wstring_view text);
    // Puts the value in place of every capital Latin or Cyrillic "X" and drops leading "="; false when there is no "X".
    static bool SubstitutePlaceholder(std::wstring& formula, double value);
    // A formula with "X" or a leading "=" is evaluated; any other is a number to add. 0 when it is empty or wrong.
    static double ApplyFormula(std::wstring_view formula, double value);

    // ---- Drawing files.

    // After the last backslash; the whole text when it has none or ends with one.
    static std::wstring GetFileName(std::wstring_view path);
    static std::wstring GetDrawingFileName();
    // While the drawing has never been saved, the path stays as it is.
    static std::wstring MakePathRelativeToDrawing(std::wstring_view path);
    static std::wstring MakePathAbsoluteFromDrawing(std::wstring_view path);
    static std::wstring BrowseDrawingFile();  // empty when the user cancels
    // A drawing file read into a database of its own; why not, when it cannot be.
    static LoadedDrawing ReadDwgFile(std::wstring_view path);
    // Null when the file cannot be read.
    static std::unique_ptr<GcDbDatabase> OpenSideDatabase(std::wstring_view path, bool showError = false);

    // ---- Modules and LISP files.

    // "qnSumora" becomes "qnSumorax64.grx", with the ending of this module's own file.
    static std::wstring MakeSiblingModuleName(std::wstring_view baseName);
    // An export of a sibling module from this module's folder, which `module` keeps loaded while the caller uses it:
    //     os::Module module;
    //     if (const auto uopt = SystemUtil::LoadModuleProc<void()>(L"qnTabulon", "uopt_qn", module)) uopt();
    // Null when the module or the export is missing; `module` is empty when the module could not be loaded.
    template <class Function>
    static Function* LoadModuleProc(std::wstring_view baseName, const char* procedureName, os::Module& module) {
        module = LoadSiblingModule(baseName);
        return module ? module.Export<Function>(procedureName) : nullptr;
    }
    static void LoadLSP(std::wstring_view path);
    static bool LoadARX(std::wstring_view path);
    // The LISP files of a folder and, with `loadModules`, its modules, in the order of their names.
    static void LoadFiles(std::wstring_view folder, bool loadModules);

private:
    static os::Module LoadSiblingModule(std::wstring_view baseName);
};

// A quantity expression; 0 on any error. Without `lettersAreOperators`, "x" and ":" are left as they are.
double EvalExpression(std::wstring_view text, bool lettersAreOperators);
