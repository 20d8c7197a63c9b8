#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

namespace rt {

// A run-time error: what a failing statement throws so that the trap of the
// running procedure can report it.
class VbError : public std::exception {
  public:
    VbError(int32_t number, QString description);

    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int32_t number_;
    QString description_;
    std::string what_;
};

// Raises error `number`. Without a description the table's text is used.
[[noreturn]] void raise(int32_t number, const QString& description = {});

} // namespace rt
