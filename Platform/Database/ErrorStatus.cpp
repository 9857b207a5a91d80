#include "Platform/Database/ErrorStatus.h"

std::wstring_view gcadErrorStatusText(ErrorStatus status) {
    switch (status) {
        case eOk: return L"eOk";
        case eNotApplicable: return L"eNotApplicable";
        case eInvalidInput: return L"eInvalidInput";
        case eInvalidIndex: return L"eInvalidIndex";
        case eNullObjectId: return L"eNullObjectId";
        case eNoDatabase: return L"eNoDatabase";
        case eWrongDatabase: return L"eWrongDatabase";
        case eUnknownHandle: return L"eUnknownHandle";
        case eWasErased: return L"eWasErased";
        case eNotThatKindOfClass: return L"eNotThatKindOfClass";
        case eOnLockedLayer: return L"eOnLockedLayer";
        case eKeyNotFound: return L"eKeyNotFound";
        case eDuplicateRecordName: return L"eDuplicateRecordName";
        case eInvalidSymbolTableName: return L"eInvalidSymbolTableName";
        case eCannotBeErased: return L"eCannotBeErased";
        case eSelfReference: return L"eSelfReference";
        case eDegenerateGeometry: return L"eDegenerateGeometry";
        case eCannotScaleNonUniformly: return L"eCannotScaleNonUniformly";
        case eFileNotFound: return L"eFileNotFound";
    }
    return {};
}
