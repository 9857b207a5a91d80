// Places a sheet format. Only its outline is dragged here; the LISP function "format_qn++" draws the sheet.
#pragma once

namespace options {

void format_qn();

}  // namespace options
