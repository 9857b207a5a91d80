// The symbols of a design scheme: loads and supports.
#pragma once

namespace options {

void rashema_qn();

}  // namespace options
