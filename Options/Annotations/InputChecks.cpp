#include "Options/Annotations/InputChecks.h"

#include <algorithm>

#include "Platform/Windows/DataExchange.h"
#include "Shared/Controls/DialogQuorin.h"

namespace options {

void DDX_Scale(CDataExchange& dx, int id, double& scale) {
    DDX_Text(dx, id, scale);
    if (dx.IsSaving() && dx.Control(id) && scale <= 0)
        dx.Fail(id, L"Ошибка ввода.\nМасштабный коэффициет должен быть больше 0.");
}

bool CheckSizes(std::initializer_list<double> sizes) {
    return std::min(sizes) >= 0 || Refuse(L"Ошибка ввода.\nВведено отрицательное число.");
}

}  // namespace options
