// The designation of a welded joint on a leader with a one-sided arrow.
#pragma once

namespace options {

void svarkag_qn();

}  // namespace options
