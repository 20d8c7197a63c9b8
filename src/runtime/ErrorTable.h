#pragma once

#include <QString>
#include <cstdint>

namespace rt {

// The classic run-time error numbers this program raises. Descriptions are
// the runtime's English texts; they appear in error reports and protocols.
enum ErrNo : int32_t {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrInternal = 51,
    ErrBadFileNameOrNumber = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIo = 57,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrInvalidPicture = 481,
    ErrPrinter = 482,
};

// Description for an error number; unknown numbers give
// "Application-defined or object-defined error".
QString errorDescription(int32_t number);

} // namespace rt
