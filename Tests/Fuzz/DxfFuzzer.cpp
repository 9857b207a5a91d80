// The drawing reader takes any bytes: it refuses them with a reason, or gives a database. What it gives, the writer
// writes, and the reader takes that back without refusing it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Os/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LoadedDrawing first = ParseDrawing({reinterpret_cast<const char*>(data), size});
    if (!first.database) {
        if (first.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const LoadedDrawing second = ParseDrawing(SerializeDrawing(*first.database));
    if (!second.database) {
        std::fprintf(stderr, "The drawing as written is refused: %s\n", ToUtf8(second.error).c_str());
        std::abort();
    }
    return 0;
}
