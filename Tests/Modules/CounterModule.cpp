// A module with one static, which logs each count. Tests load it, and a copy of it, to see what modules share.
#include "Logger/Logger.h"
#include "Platform/Os/ThisModule.h"

namespace {

int calls = 0;

}  // namespace

MODULE_EXPORT int count_qn() {
    Logger::instance().info("call %d", ++calls);
    return calls;
}
