// The section of a fillet weld, called the drop: two legs from a corner, joined by a face and filled.
#pragma once

namespace options {

void kap_qn();

}  // namespace options
