// What a database operation answers. A status does not convert to bool: compare it with eOk.
#pragma once

#include <string_view>

enum class ErrorStatus {
    eOk,
    eNotApplicable,
    eInvalidInput,
    eInvalidIndex,
    eNullObjectId,
    eNoDatabase,
    eWrongDatabase,
    eUnknownHandle,
    eWasErased,
    eNotThatKindOfClass,
    eOnLockedLayer,
    eKeyNotFound,
    eDuplicateRecordName,
    eInvalidSymbolTableName,
    eCannotBeErased,
    eSelfReference,
    eDegenerateGeometry,
    eCannotScaleNonUniformly,
    eFileNotFound,
};

using enum ErrorStatus;

// The name of the status, such as "eWasErased", for logs and diagnostics.
std::wstring_view gcadErrorStatusText(ErrorStatus status);
