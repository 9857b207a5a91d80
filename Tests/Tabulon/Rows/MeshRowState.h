// The row editor's kept row as a welded mesh 4С of 105x425 with standard overhangs, two pieces: the next editor
// that opens shows it and OK writes it.
#pragma once

#include <string_view>
#include <utility>

#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {

inline void KeepMeshRowInEditor() {
    const std::pair<std::wstring_view, std::wstring_view> kMesh[] = {
        {L"FILEIZD", L"S:)"},
        {L"FILE", L"<>"},
        {L"NProf", L"4С|10A-III-100/6A-I-100|105x425|25+25/25+25"},
        {L"CLASS", L"Арматура|A-III|ГОСТ 5781|0.6170$Арматура|A-I|ГОСТ 5781|0.2220"},
        {L"IZD", L"28.8|10.0"},
        {L"GOST", L"ГОСТ 5781|ГОСТ 5781"},
        {L"Oboz", L"ГОСТ 23279-2012"},
        {L"Name", L""},
        {L"Mas", L"38.8"},
        {L"Kol", L"2"},
        {L"Pos", L"С1"},
        {L"SPType", L"0"}};
    for (const auto& [key, value] : kMesh) CDrawEntity::WriteUserIni(L"Tabulon", key, value);
}

}  // namespace tabulon
