// AREA_QN: measures a room, writes its area and marks it with a block. With such a block pre-selected, edits that.
#pragma once

namespace calculator {

void RoomAreaCommand();

}  // namespace calculator
