// Four commands that change a lightweight polyline at the segment that the user picks.
#pragma once

namespace calculator {

void ArcToLineCommand();
void LineToArcCommand();
void AddVertexCommand();
void DeleteVertexCommand();

}  // namespace calculator
