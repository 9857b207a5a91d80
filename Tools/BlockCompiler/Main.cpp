// blockc SOURCE.block DRAWING.dxf: the build step that makes the shipped drawings (see Data/Blocks/README.md).
// It works on native paths, because a build must not touch the home of the one who builds.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/TextFile.h"

namespace {

std::optional<std::wstring> ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return os::DecodeText(std::string(std::istreambuf_iterator<char>(file), {}));
}

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: blockc SOURCE.block DRAWING.dxf");
    const std::filesystem::path sourcePath = argv[1];
    const auto source = ReadSource(sourcePath);
    if (!source) return Fail("cannot read " + sourcePath.string());

    GcDbDatabase drawing;
    const auto readInclude = [&](const std::wstring& name) {
        return ReadSource(sourcePath.parent_path() / ToUtf8(name));
    };
    if (const auto mistake = CompileBlockSource(drawing, *source, FromUtf8(sourcePath.string()), readInclude)) {
        return Fail(ToUtf8(*mistake));
    }

    std::ofstream file(argv[2], std::ios::binary);
    file << SerializeDrawing(drawing) << std::flush;
    return file ? 0 : Fail(std::string("cannot write ") + argv[2]);
}
