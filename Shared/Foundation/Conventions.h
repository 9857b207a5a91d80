// Names and marker values that all modules agree on. Drawings store them, so none may change.
#pragma once

#include <string_view>

// The dictionary of per-drawing settings, and the INI section that holds most settings.
inline constexpr std::wstring_view kQuorinDict = L"QUORIN_DICT";
inline constexpr std::wstring_view kGeneralSection = L"General";

// XData applications: the product's own objects, and texts and rows that follow their sources.
inline constexpr std::wstring_view kQuorinApp = L"Quorin";
inline constexpr std::wstring_view kFieldApp = L"Quorin-FLD";

// The first item of the XData "Quorin".
enum QuorinTypeCode {
    kTypePosLeader = 1001,
    kTypeItem = 2001,
    kTypeItemSpec = 2011,
    kTypeWeldMark = 2021,
    kTypeLeaderFlag = 3001,
    kTypeLevelMark = 3101,
    kTypeRowDefinition = 31550,
};

// How the names of the product's blocks begin.
inline constexpr std::wstring_view kRowBlockPrefix = L"qnBlockST";
inline constexpr std::wstring_view kPosBlockPrefix = L"qnBlockPos";
inline constexpr std::wstring_view kProgramInsertPrefix = L"qnBP";

// A colour or lineweight that leaves the drawing's current one in force, and the list entry that says the same of a
// layer or a style.
inline constexpr int kKeepCurrent = -10;
inline constexpr std::wstring_view kCurrentEntry = L"*ТЕКУЩИЙ*";

// An oblique angle or width factor that is taken from the text style.
inline constexpr double kFromTextStyle = -1;
// A real that was not given: for a scale it means the drawing scale, for a text property the style's value.
inline constexpr double kNotSet = 6682046.0;

// Shown where several objects differ. It is never stored.
inline constexpr std::wstring_view kMixedValue = L"<>";
