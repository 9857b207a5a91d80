// A curly bracket between two points, with a text beyond its tip.
#pragma once

namespace options {

void skob_qn();

}  // namespace options
