#pragma once
// A failure of a handler step: an exception carrying the message the user sees
// in the error box (Windows-1251). The handler dispatch of ui/Application is
// the only place that reports it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lormika {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// The platform's messages, with the name or value as the program names it.
Failure cannotOpenFile(std::string_view name);     // "Cannot open file %s"
Failure cannotCreateFile(std::string_view name);   // "Cannot create file %s"
Failure listIndexOutOfBounds(long long index);     // "List index out of bounds (%d)"
Failure notAValidInteger(std::string_view value);  // "'%s' is not a valid integer value"

}  // namespace lormika
