// The level mark of sections and elevations: an extension line, an arrow standing on it, and a shelf with the value.
// The value is typed, or computed from a base level. The mark is made of loose entities, or is a dynamic block.
#pragma once

namespace options {

void otm_qn();

}  // namespace options
