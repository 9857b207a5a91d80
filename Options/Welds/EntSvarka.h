// Weld and ground marks along a chain of lines and arcs. With one weld block pre-selected, that mark is drawn anew.
#pragma once

namespace options {

void svarka_qn();

}  // namespace options
