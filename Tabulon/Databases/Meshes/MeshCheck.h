// Checks a welded mesh against GOST 23279. The remarks only inform: a mesh that is not standard may still be used.
#pragma once

#include <string>
#include <vector>

namespace tabulon {

struct Mesh;

// One remark for each clause that the mesh breaks, beginning with the number of that clause.
std::vector<std::wstring> CheckMesh(const Mesh& mesh);

}  // namespace tabulon
