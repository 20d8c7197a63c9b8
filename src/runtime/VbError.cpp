/*
 * Builds the thrown error; the what() text is formed once here, for example "13 (Type mismatch)".
 */
#include "runtime/VbError.h"

#include "runtime/ErrorTable.h"

namespace rt {

VbError::VbError(int32_t number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("%1 (%2)").arg(number_).arg(description_).toStdString())
{
}

void raise(int32_t number, const QString& description)
{
    throw VbError(number, description.isEmpty() ? errorDescription(number) : description);
}

} // namespace rt
