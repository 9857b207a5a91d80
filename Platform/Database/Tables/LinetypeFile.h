// Linetype files (".lin"). A definition takes two lines, and ";" starts a comment:
//
//     *DASHDOT,Штрихпунктирная __ . __ . __
//     A,12.7,-6.35,0,-6.35
#pragma once

#include <string_view>

#include "Platform/Database/ErrorStatus.h"

class GcDbDatabase;

// Adds one linetype of the file to the drawing. Answers eFileNotFound, eKeyNotFound, eInvalidInput for a faulty
// definition, or eDuplicateRecordName when the drawing already has it.
ErrorStatus LoadLinetype(GcDbDatabase& database, std::wstring_view name, std::wstring_view path);
