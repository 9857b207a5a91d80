/*
 * Compares a mesh with the limits of the standard and returns a remark for each rule here that it
 * departs from. CheckMesh passes one Remarks collector through the checks common to all types,
 * then through those of the type that the first character of the mesh class names. Widths and
 * lengths are tested in centimetres while the remarks speak of millimetres, so 65 in the code is
 * 650 in the text; pitches, outlets and diameters are in millimetres in both. The checks only
 * report and change nothing in the mesh.
 */
#include "Tabulon/Databases/Meshes/MeshCheck.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Tabulon/Databases/Meshes/Mesh.h"

namespace tabulon {
namespace {

// Gathers remarks in the order of the checks. A failed rule does not stop the ones after it, so
// the user sees them together.
struct Remarks {
    std::vector<std::wstring> lines;

    void Require(bool holds, std::wstring_view remark) {
        if (!holds) lines.emplace_back(remark);
    }
};

bool Within(double value, double least, double most) {
    return value >= least && value <= most;
}

bool OneOf(int value, std::initializer_list<int> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

// Takes a plain function pointer, so a lambda passed here must capture nothing.
bool BothOutlets(const MeshBars& bars, bool (*isAllowed)(int)) {
    return isAllowed(bars.firstOutlet) && isAllowed(bars.secondOutlet);
}

// A character, not a number: "4Ср" gives L'4', to be compared with L'3' and not with 3.
wchar_t TypeOf(const Mesh& mesh) {
    return CharAt(mesh.meshClass, 0);
}

// Types 1 to 3 are the heavy meshes.
bool IsLight(const Mesh& mesh) {
    return TypeOf(mesh) > L'3';
}

bool IsRolled(const Mesh& mesh) {
    return mesh.meshClass.size() >= 3;
}

// Undoes the brackets that CalcBars puts on: "(50)" gives 50.
int RemainderOf(const MeshBars& bars) {
    return ToInt(Trim(bars.remainder, L"()"));
}

// Sets no limits: 0 passes as well as 25 or 1000.
bool IsMultipleOf25(int outlet) {
    return outlet % 25 == 0;
}

bool IsLightLongPitch(int pitch) {
    return OneOf(pitch, {100, 150, 200, 300, 400, 500});
}

bool IsLightCrossPitch(int pitch) {
    return OneOf(pitch, {75, 100, 125, 150, 175, 200, 250, 300, 400});
}

// 35 passes; 33 is no multiple of 5 and 25 is below the range. Type 4 lets 25 through separately.
bool IsLightLongOutlet(int outlet) {
    return outlet % 5 == 0 && Within(outlet, 30, 200);
}

// The remark's rule written out: 15, 20 and 30, and the multiples of 25 up to 100.
bool IsLightCrossOutlet(int outlet) {
    return OneOf(outlet, {15, 20, 25, 30, 50, 75, 100});
}

// A remainder of 0 means that the pitch divides evenly. Otherwise 50, 60 and so on up to `most`
// pass, while 40 and 55 do not; a `most` below 50 lets only 0 through.
bool IsLightRemainder(int remainder, int most) {
    return remainder == 0 || (remainder % 10 == 0 && Within(remainder, 50, most));
}

void CheckDiameters(const Mesh& mesh, Remarks& remarks) {
    // Reads as: if rolled, then light and with long bars of 5 mm at most. "4Ср" with 6 mm gets the
    // remark, "4С" with 6 mm does not.
    remarks.Require(!IsRolled(mesh) || (IsLight(mesh) && mesh.longBars.Diameter() <= 5),
                    L"2.2 Рулонными изготовляют легкие сетки с продольными стержнями из арматурной проволоки "
                    L"диаметрами от 3 до 5 мм включительно.");
    // The braces choose the overload for a list, which returns copies; with two plain arguments
    // the pair would refer to temporaries already gone.
    const auto [thin, thick] = std::minmax({mesh.longBars.Diameter(), mesh.crossBars.Diameter()});
    // A bar of 4 mm with one of 16 is just allowed, one of 3 is not. A diameter of 0 gives nothing
    // to compare and is passed over.
    remarks.Require(thin == 0 || thin >= 0.25 * thick,
                    L"2.6. Отношение меньшего диаметра стержня к большему должно быть не менее 0,25.");
}

void CheckRemainders(const Mesh& mesh, Remarks& remarks) {
    const int longRemainder = RemainderOf(mesh.longBars);
    const int crossRemainder = RemainderOf(mesh.crossBars);
    if (IsLight(mesh)) {
        // The main pitch is the upper limit here, so a pitch of 0 offers none and the rule is left
        // out. For the cross bars the limit is a fixed 250, whatever their pitch.
        remarks.Require(
            mesh.longBars.pitch == 0 || IsLightRemainder(longRemainder, mesh.longBars.pitch),
            L"2.8.2 Доборный шаг продольных стержней принимают от 50 мм до размера основного шага кратно 10 мм.");
        remarks.Require(IsLightRemainder(crossRemainder, 250),
                        L"2.8.2 Доборный шаг поперечных стержней принимают от 50 до 250 мм кратно 10 мм");
        return;
    }
    const bool isType1 = TypeOf(mesh) == L'1';
    remarks.Require(
        longRemainder == 0 && (isType1 || crossRemainder == 0),
        L"2.8. Расстояние между стержнями - основной шаг стержней в одном направлении следует принимать одинаковым.");
    // Type 1 is excused above for its cross bars and gets this narrower rule instead. At a pitch
    // of 600, a length of 565 cm with outlets of 25 leaves 5600 mm, which is nine pitches and a
    // permitted 200; 600 cm leaves 550 over and brings the remark.
    remarks.Require(!isType1 || OneOf(crossRemainder, {0, 100, 200, 300}),
                    L"2.8.1. В тяжелых сетках типа 1 для поперечных стержней у края сетки допускается применение "
                    L"доборного шага 100, 200 и 300 мм.");
}

// In type 1 the thicker range belongs to the cross bars; in types 2 and 3 it belongs to the long
// bars.
void CheckType1(const Mesh& mesh, Remarks& remarks) {
    remarks.Require(Within(mesh.width, 65, 305), L"2.9.1. Ширина сетки типа 1 должна составлять от 650 до 3050 мм.");
    remarks.Require(Within(mesh.length, 85, 900), L"2.9.2. Длина сетки типа 1 должна составлять от 850 до 9000 мм.");
    remarks.Require(Within(mesh.crossBars.Diameter(), 12, 40),
                    L"2.9.3. Диметр поперечных стержней сетки типа 1 должен составлять от 12 до 40 мм.");
    remarks.Require(Within(mesh.longBars.Diameter(), 6, 16),
                    L"2.9.4. Диметр продольных стержней сетки типа 1 должен составлять от 6 до 16 мм.");
    remarks.Require(mesh.longBars.pitch == 200,
                    L"2.9.5. Шаг продольных стержней сетки типа 1 должен составлять 200 мм.");
    remarks.Require(mesh.crossBars.pitch == 600,
                    L"2.9.6. Шаг поперечных стержней сетки типа 1 должен составлять 600 мм.");
    remarks.Require(BothOutlets(mesh.crossBars, [](int outlet) { return outlet == 25; }),
                    L"2.9.7. Выпуски поперечных стержней сетки типа 1 должны составлять 25 мм.");
    remarks.Require(BothOutlets(mesh.longBars, IsMultipleOf25),
                    L"2.9.8. Выпуски продольных стержней сетки типа 1 должны быть кратными 25 мм.");
}

void CheckType2(const Mesh& mesh, Remarks& remarks) {
    remarks.Require(Within(mesh.width, 65, 305), L"2.9.1. Ширина сетки типа 2 должна составлять от 650 до 3050 мм.");
    remarks.Require(Within(mesh.length, 85, 595), L"2.9.2. Длина сетки типа 2 должна составлять от 850 до 5950 мм.");
    remarks.Require(Within(mesh.longBars.Diameter(), 12, 25),
                    L"2.9.3. Диметр продольных стержней сетки типа 2 должен составлять от 12 до 25 мм.");
    remarks.Require(Within(mesh.crossBars.Diameter(), 6, 16),
                    L"2.9.4. Диметр поперечных стержней сетки типа 2 должен составлять от 6 до 16 мм.");
    remarks.Require(mesh.longBars.pitch == 200,
                    L"2.9.5. Шаг продольных стержней сетки типа 2 должен составлять 200 мм.");
    remarks.Require(mesh.crossBars.pitch == 200,
                    L"2.9.6. Шаг поперечных стержней сетки типа 2 должен составлять 200 мм.");
    remarks.Require(BothOutlets(mesh.crossBars, IsMultipleOf25),
                    L"2.9.7. Выпуски поперечных стержней сетки типа 2 должны быть кратными 25 мм.");
    remarks.Require(BothOutlets(mesh.longBars, IsMultipleOf25),
                    L"2.9.8. Выпуски продольных стержней сетки типа 2 должны быть кратными 25 мм.");
}

// Differs from type 2 in the least width, the greatest length and the long pitch, which may also
// be 400; the diameter remarks come in the other order.
void CheckType3(const Mesh& mesh, Remarks& remarks) {
    remarks.Require(Within(mesh.width, 85, 305), L"2.9.1. Ширина сетки типа 3 должна составлять от 850 до 3050 мм.");
    remarks.Require(Within(mesh.length, 85, 625), L"2.9.2. Длина сетки типа 3 должна составлять от 850 до 6250 мм.");
    remarks.Require(Within(mesh.crossBars.Diameter(), 6, 16),
                    L"2.9.3. Диметр поперечных стержней сетки типа 3 должен составлять от 6 до 16 мм.");
    remarks.Require(Within(mesh.longBars.Diameter(), 12, 25),
                    L"2.9.4. Диметр продольных стержней сетки типа 3 должен составлять от 12 до 25 мм.");
    remarks.Require(OneOf(mesh.longBars.pitch, {200, 400}),
                    L"2.9.5. Шаг продольных стержней сетки типа 3 должен составлять 200, 400 мм.");
    remarks.Require(mesh.crossBars.pitch == 200,
                    L"2.9.6. Шаг поперечных стержней сетки типа 3 должен составлять 200 мм.");
    remarks.Require(BothOutlets(mesh.crossBars, IsMultipleOf25),
                    L"2.9.7. Выпуски поперечных стержней сетки типа 3 должны быть кратными 25 мм.");
    remarks.Require(BothOutlets(mesh.longBars, IsMultipleOf25),
                    L"2.9.8. Выпуски продольных стержней сетки типа 3 должны быть кратными 25 мм.");
}

void CheckType4(const Mesh& mesh, Remarks& remarks) {
    remarks.Require(Within(mesh.width, 65, 380), L"2.9.1. Ширина сетки типа 4 должна составлять от 650 до 3800 мм.");
    // Being rolled lifts only the upper limit: "4Ср" of 5000 cm passes, "4С" of 905 cm does not,
    // and under 85 cm both are reported.
    remarks.Require(mesh.length >= 85 && (mesh.length <= 900 || IsRolled(mesh)),
                    L"2.9.2. Длина сетки типа 4 должна составлять от 850 до 9000 мм или до длины рулона");
    remarks.Require(Within(mesh.crossBars.Diameter(), 3, 10),
                    L"2.9.3. Диметр поперечных стержней сетки типа 4 должен составлять от 3 до 10 мм.");
    remarks.Require(Within(mesh.longBars.Diameter(), 3, 10),
                    L"2.9.4. Диметр продольных стержней сетки типа 4 должен составлять от 3 до 10 мм.");
    remarks.Require(
        IsLightLongPitch(mesh.longBars.pitch),
        L"2.9.5. Шаг продольных стержней сетки типа 4 должен составлять 100, (150), 200, 300, 400, 500 мм.");
    remarks.Require(IsLightCrossPitch(mesh.crossBars.pitch),
                    L"2.9.6. Шаг поперечных стержней сетки типа 4 должен составлять (75), 100, (125), 150, (175), 200, "
                    L"250, 300, 400 мм.");
    remarks.Require(BothOutlets(mesh.crossBars, IsLightCrossOutlet),
                    L"2.9.7. Выпуски поперечных стержней сетки типа 4 должны быть равными 15, 20 и 30 мм, а также от "
                    L"25 до 100 мм кратно 25 мм.");
    // 25 is let through beside the range, which starts at 30; it is also the outlet that a new
    // MeshBars has.
    remarks.Require(BothOutlets(mesh.longBars, [](int outlet) { return outlet == 25 || IsLightLongOutlet(outlet); }),
                    L"2.9.8. Выпуски продольных стержней сетки типа 4 должны составлять от 30 до 200 мм кратно 5 мм.");
}

void CheckType5(const Mesh& mesh, Remarks& remarks) {
    remarks.Require(Within(mesh.width, 65, 380), L"2.9.1. Ширина сетки типа 5 должна составлять от 650 до 3800 мм.");
    remarks.Require(mesh.length >= 395 && (mesh.length <= 900 || IsRolled(mesh)),
                    L"2.9.2. Длина сетки типа 5 должна составлять от 3950 до 9000 мм или до длины рулона");
    remarks.Require(Within(mesh.crossBars.Diameter(), 3, 5),
                    L"2.9.3. Диметр поперечных стержней сетки типа 5 должен составлять от 3 до 5 мм.");
    remarks.Require(Within(mesh.longBars.Diameter(), 5, 10),
                    L"2.9.4. Диметр продольных стержней сетки типа 5 должен составлять от 5 до 10 мм.");
    remarks.Require(
        IsLightLongPitch(mesh.longBars.pitch),
        L"2.9.5. Шаг продольных стержней сетки типа 5 должен составлять 100, (150), 200, 300, 400, 500 мм.");
    remarks.Require(IsLightCrossPitch(mesh.crossBars.pitch),
                    L"2.9.6. Шаг поперечных стержней сетки типа 5 должен составлять (75), 100, (125), 150, (175), 200, "
                    L"250, 300, 400 мм.");
    remarks.Require(BothOutlets(mesh.crossBars, IsLightCrossOutlet),
                    L"2.9.7. Выпуски поперечных стержней сетки типа 5 должны быть равными 15, 20 и 30 мм, а также от "
                    L"25 до 100 мм кратно 25 мм.");
    // Here 25 is not excepted, so a mesh with the default outlets gets this remark once its type
    // is set to 5.
    remarks.Require(BothOutlets(mesh.longBars, IsLightLongOutlet),
                    L"2.9.8. Выпуски продольных стержней сетки типа 5 должны составлять от 30 до 200 мм кратно 5 мм.");
}

}  // namespace

std::vector<std::wstring> CheckMesh(const Mesh& mesh) {
    Remarks remarks;
    CheckDiameters(mesh, remarks);
    CheckRemainders(mesh, remarks);
    switch (TypeOf(mesh)) {
        case L'1': CheckType1(mesh, remarks); break;
        case L'2': CheckType2(mesh, remarks); break;
        case L'3': CheckType3(mesh, remarks); break;
        case L'4': CheckType4(mesh, remarks); break;
        case L'5': CheckType5(mesh, remarks); break;
        // Any other type gets just the common checks above, where it counts as heavy or light by
        // its character alone: beyond L'3' is light.
        default: break;
    }
    return remarks.lines;
}

}  // namespace tabulon
