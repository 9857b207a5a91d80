// What a settings key holds in the current drawing, with the kind of its entry, written the way the user's file would
// have the value: "90 1", "40 2.5", "1 кв.м", or "none". The kind is part of the stored form: a real that became an
// integer, or a number kept as text, is no longer what drawings made before hold.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Foundation/Conventions.h"

std::wstring StoredInDrawing(std::wstring_view key, std::wstring_view dictionary = kQuorinDict);
// The other way round, as a drawing made before holds the entry: StoreInDrawing(L"CALC_TAB", L"90 2").
void StoreInDrawing(std::wstring_view key, std::wstring_view entry, std::wstring_view dictionary = kQuorinDict);
