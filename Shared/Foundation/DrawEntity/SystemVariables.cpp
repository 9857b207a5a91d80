// CDrawEntity: system variables and the coordinate systems of the working drawing, as the host gives them.
#include "Platform/Editor/SystemVariables.h"

#include <type_traits>

#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

template <class T>
bool ReadVariable(std::wstring_view name, T& value) {
    const std::optional<SysVarValue> found = gcedGetVar(name);
    if (!found) return false;
    if (const T* exact = std::get_if<T>(&*found)) {
        value = *exact;
        return true;
    }
    if constexpr (std::is_same_v<T, double>) {
        if (const int* integer = std::get_if<int>(&*found)) {
            value = *integer;
            return true;
        }
    }
    return false;
}

std::optional<CoordinateSystem> SystemOfCode(int code) {
    if (code == kWcs || code == kUcs) return static_cast<CoordinateSystem>(code);
    return std::nullopt;
}

template <class T>
ResultCode Transform(const T& value, T& result, int from, int to) {
    const auto fromSystem = SystemOfCode(from);
    const auto toSystem = SystemOfCode(to);
    if (!fromSystem || !toSystem) return RTERROR;
    result = gcedTrans(value, *fromSystem, *toSystem);
    return RTNORM;
}

template <class T>
ResultCode TransformTriple(const double (&value)[3], double (&result)[3], int from, int to) {
    T transformed;
    const ResultCode status = Transform(T(value[0], value[1], value[2]), transformed, from, to);
    if (status == RTNORM) {
        result[0] = transformed.x;
        result[1] = transformed.y;
        result[2] = transformed.z;
    }
    return status;
}

}  // namespace

bool CDrawEntity::GetSysVarString(std::wstring_view name, std::wstring& value) {
    return ReadVariable(name, value);
}

bool CDrawEntity::GetSysVarReal(std::wstring_view name, double& value) {
    return ReadVariable(name, value);
}

bool CDrawEntity::GetSysVarInt(std::wstring_view name, int& value) {
    return ReadVariable(name, value);
}

bool CDrawEntity::GetSysVarPoint(std::wstring_view name, GcGePoint3d& value) {
    return ReadVariable(name, value);
}

void CDrawEntity::SetSysVarString(std::wstring_view name, std::wstring_view value) {
    gcedSetVar(name, std::wstring(value));
}

void CDrawEntity::SetSysVarReal(std::wstring_view name, double value) {
    gcedSetVar(name, value);
}

void CDrawEntity::SetSysVarInt(std::wstring_view name, int value) {
    gcedSetVar(name, value);
}

ResultCode CDrawEntity::SetCurrentLayer(std::wstring_view name) {
    return gcedSetVar(L"CLAYER", std::wstring(name)) ? RTNORM : RTERROR;
}

ResultCode CDrawEntity::TransPoint(const double (&point)[3], double (&result)[3], int from, int to) {
    return TransformTriple<GcGePoint3d>(point, result, from, to);
}

ResultCode CDrawEntity::TransVector(const double (&vector)[3], double (&result)[3], int from, int to) {
    return TransformTriple<GcGeVector3d>(vector, result, from, to);
}

ResultCode CDrawEntity::TransPoint3d(const GcGePoint3d& point, GcGePoint3d& result, int from, int to) {
    return Transform(point, result, from, to);
}
