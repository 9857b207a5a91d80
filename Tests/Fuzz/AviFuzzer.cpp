// The clip reader takes any bytes: it gives no clip, or a clip whose every frame has the clip's size.
#include <cstdint>
#include <cstdlib>

#include "Platform/Windows/Graphics/AviClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<AviClip> clip = ReadAviClip({reinterpret_cast<const char*>(data), size});
    if (!clip) return 0;
    if (clip->frames.empty()) std::abort();
    for (const CBitmap& frame : clip->frames) {
        if (frame.Size() != clip->size) std::abort();
    }
    return 0;
}
