#include "Options/Annotations/InputChecks.h"

#include <algorithm>

#include "Shared/Controls/DialogQuorin.h"

namespace options {

bool CheckSizes(std::initializer_list<double> sizes) {
    return std::min(sizes) >= 0 || Refuse(L"Ошибка ввода.\nВведено отрицательное число.");
}

}  // namespace options
