// The LISP reader takes any text, as a file is loaded: each expression is read and printed, or refused with an
// error that names its line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/Lisp/Printer.h"
#include "Platform/Lisp/Reader.h"
#include "Platform/Os/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring source = os::DecodeText({reinterpret_cast<const char*>(data), size});
    lisp::Reader reader(source);
    try {
        while (const auto value = reader.next()) lisp::Print(*value);
    } catch (const lisp::Error& error) {
        if (error.message.empty()) std::abort();
    }
    if (reader.lineOfExpression() < 1) std::abort();
    return 0;
}
