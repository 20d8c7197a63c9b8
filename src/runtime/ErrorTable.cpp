/*
 * Maps a run-time error number to its English description by scanning a fixed table of number and
 * text pairs; any number not in the table, such as 0 or 1000, gets the generic application-defined
 * text.
 */
#include "runtime/ErrorTable.h"

#include <array>
#include <utility>

namespace rt {

QString errorDescription(int32_t number)
{
    static constexpr std::array<std::pair<int32_t, const char*>, 19> table{{
        {ErrInvalidCall, "Invalid procedure call or argument"},
        {ErrOverflow, "Overflow"},
        {ErrOutOfMemory, "Out of memory"},
        {ErrSubscript, "Subscript out of range"},
        {ErrDivisionByZero, "Division by zero"},
        {ErrTypeMismatch, "Type mismatch"},
        {ErrInternal, "Internal error"},
        {ErrBadFileNameOrNumber, "Bad file name or number"},
        {ErrFileNotFound, "File not found"},
        {ErrBadFileMode, "Bad file mode"},
        {ErrFileAlreadyOpen, "File already open"},
        {ErrDeviceIo, "Device I/O error"},
        {ErrDiskFull, "Disk full"},
        {ErrInputPastEnd, "Input past end of file"},
        {ErrPermissionDenied, "Permission denied"},
        {ErrPathFileAccess, "Path/File access error"},
        {ErrPathNotFound, "Path not found"},
        {ErrInvalidPicture, "Invalid picture"},
        {ErrPrinter, "Printer error"},
    }};
    // Linear scan in table order; the texts are plain ASCII literals, so reading them as Latin-1
    // gives the same characters.
    for (const auto& [no, text] : table) {
        if (no == number)
            return QString::fromLatin1(text);
    }
    return QStringLiteral("Application-defined or object-defined error");
}

} // namespace rt
