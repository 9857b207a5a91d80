// The level mark on a plan: the value in a frame, centred on a point.
#pragma once

namespace options {

void otmp_qn();

}  // namespace options
