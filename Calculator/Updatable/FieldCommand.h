// FIELD_QN: makes an updatable text, or edits the one that is pre-selected.
#pragma once

namespace calculator {

void FieldTextCommand();

}  // namespace calculator
