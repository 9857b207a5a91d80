// What the dialogs of the symbols refuse alike.
#pragma once

#include <initializer_list>

class CDataExchange;

namespace options {

// Exchanges a drawing scale. One that is not positive would spoil every later symbol and table, and is refused.
void DDX_Scale(CDataExchange& dx, int id, double& scale);

// False, having told the user, when a size is below zero.
bool CheckSizes(std::initializer_list<double> sizes);

}  // namespace options
