// Dimension variables (DIMSCALE, DIMASZ ...): the settings of a dimension style, the drawing's current settings, and
// the overrides of one dimension, leader or tolerance.
//
//     double arrow = vars.get(kDimasz) * vars.get(kDimscale);
//     leader->setDimVar(kDimtad, 1);
#pragma once

#include <string>
#include <type_traits>

#include "Platform/Database/TypedValue.h"

class GcDbObject;

// A variable with values of type T, known by its group code in a dimension style record.
template <class T>
struct DimVar {
    int code;
};

inline constexpr DimVar<std::wstring> kDimpost{3};      // text around the measurement, which "<>" stands for
inline constexpr DimVar<double> kDimscale{40};          // overall scale of all the sizes below
inline constexpr DimVar<double> kDimasz{41};            // arrow size
inline constexpr DimVar<double> kDimexo{42};            // gap between a measured point and its extension line
inline constexpr DimVar<double> kDimexe{44};            // extension line beyond the dimension line
inline constexpr DimVar<double> kDimrnd{45};            // rounding step
inline constexpr DimVar<double> kDimdle{46};            // dimension line beyond a tick
inline constexpr DimVar<int> kDimtih{73};               // text between the extension lines is horizontal
inline constexpr DimVar<int> kDimse1{75};               // no first extension line
inline constexpr DimVar<int> kDimse2{76};               // no second extension line
inline constexpr DimVar<int> kDimtad{77};               // text above the line
inline constexpr DimVar<int> kDimzin{78};               // 4 drops the leading zero, 8 trailing zeros
inline constexpr DimVar<int> kDimazin{79};              // for angles: 1 drops the leading zero, 2 trailing zeros
inline constexpr DimVar<double> kDimtxt{140};           // text height
inline constexpr DimVar<double> kDimtsz{142};           // size of ticks drawn in place of arrows
inline constexpr DimVar<double> kDimlfac{144};          // factor of measured lengths
inline constexpr DimVar<double> kDimgap{147};           // gap around the text
inline constexpr DimVar<int> kDimsah{173};              // the two arrows have their own blocks
inline constexpr DimVar<int> kDimclrd{176};             // colour of dimension lines and arrows
inline constexpr DimVar<int> kDimclre{177};             // colour of extension lines
inline constexpr DimVar<int> kDimclrt{178};             // colour of the text
inline constexpr DimVar<int> kDimadec{179};             // decimals of angles
inline constexpr DimVar<int> kDimdec{271};              // decimals of lengths
inline constexpr DimVar<int> kDimdsep{278};             // decimal separator, as a character code
inline constexpr DimVar<int> kDimtmove{279};            // what a moved text does to the dimension line
inline constexpr DimVar<int> kDimatfit{289};            // what goes outside first when there is no room
inline constexpr DimVar<GcDbObjectId> kDimtxsty{340};   // text style
inline constexpr DimVar<GcDbObjectId> kDimldrblk{341};  // arrow block of leaders; null is the filled arrow
inline constexpr DimVar<GcDbObjectId> kDimblk{342};     // arrow block of dimensions
inline constexpr DimVar<GcDbObjectId> kDimblk1{343};
inline constexpr DimVar<GcDbObjectId> kDimblk2{344};
inline constexpr DimVar<int> kDimlwd{371};  // lineweight of dimension lines
inline constexpr DimVar<int> kDimlwe{372};  // lineweight of extension lines

// The variables that have been set; any other has the value that a drawing file implies by leaving it out.
class DimVars {
public:
    DimVars() = default;
    explicit DimVars(ValueList values) : values_(std::move(values)) {}

    // The metric settings that a new drawing starts with.
    static DimVars metric();
    // Empty when the id is not that of a dimension style.
    static DimVars ofStyle(GcDbObjectId dimStyleId);
    // The drawing's current settings: its current style with the header variables over it.
    static DimVars currentOf(const GcDbDatabase& database);
    // Writes every variable to the header of the drawing.
    void makeCurrent(GcDbDatabase& database) const;

    // An entity keeps its overrides in XData, just as the drawing file does.
    static DimVars overridesOf(const GcDbObject& object);
    void storeAsOverrides(GcDbObject& object) const;

    template <class T>
    T get(DimVar<T> variable) const {
        const TypedValue& found = value(variable.code);
        if constexpr (std::is_same_v<T, int>) return found.asInt();
        if constexpr (std::is_same_v<T, double>) return found.asReal();
        if constexpr (std::is_same_v<T, std::wstring>) return found.asText();
        if constexpr (std::is_same_v<T, GcDbObjectId>) return found.asId();
    }
    template <class T>
    void set(DimVar<T> variable, std::type_identity_t<T> value) {
        set(TypedValue(variable.code, std::move(value)));
    }
    // A size in drawing units: the variable times DIMSCALE.
    double scaled(DimVar<double> size) const;
    // In drawing units. A fixed height of the text style wins over DIMTXT.
    double textHeight() const;

    const TypedValue& value(int code) const;
    const TypedValue& value(std::wstring_view name) const;  // upper case; an empty value for an unknown name
    void set(TypedValue value);
    const ValueList& values() const { return values_; }

    // Takes over every variable that is set in `overrides`.
    void merge(const DimVars& overrides);
    // The overrides that turn `base` into these settings.
    DimVars differencesFrom(const DimVars& base) const;

private:
    ValueList values_;
};
