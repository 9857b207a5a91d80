// The commands that lead to specifications: SPEC_QN (rows from picked marks), MKUPD_QN (updatable or not) and
// TABLE_QN (a blank table in a column layout, or a table blank of the block folder).
#pragma once

namespace tabulon {

void spec_qn();
void mkupd_qn();
void table_qn();

}  // namespace tabulon
