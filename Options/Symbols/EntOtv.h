// The mark of a hole: a chevron in the corner between two sides.
#pragma once

namespace options {

void otv_qn();

}  // namespace options
