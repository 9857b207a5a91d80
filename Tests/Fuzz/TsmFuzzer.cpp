// The take-off reader takes any bytes: it refuses them with a reason, or gives a document. The document written and
// read again is written the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Platform/Os/Encoding.h"
#include "Tabulon/TakeOff/TsmFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tabulon;
    const TsmReadResult first = ParseTsm({reinterpret_cast<const char*>(data), size});
    if (!first.document) {
        if (first.error.empty()) std::abort();
        return 0;
    }
    const std::string written = SerializeTsm(*first.document);
    const TsmReadResult second = ParseTsm(written);
    if (!second.document) {
        std::fprintf(stderr, "The file as written is refused: %s\n", ToUtf8(second.error).c_str());
        std::abort();
    }
    if (SerializeTsm(*second.document) != written) {
        std::fprintf(stderr, "The file read back is written otherwise\n");
        std::abort();
    }
    return 0;
}
