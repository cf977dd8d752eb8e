#include "base/failure.h"

namespace lormika {
namespace {

// Appending rather than operator+ on a literal: GCC 12 warns falsely
// (-Wrestrict) on the latter.
Failure withName(std::string_view before, std::string_view name, std::string_view after = {}) {
  std::string message(before);
  message += name;
  message += after;
  return Failure(message);
}

}  // namespace

Failure cannotOpenFile(std::string_view name) { return withName("Cannot open file ", name); }

Failure cannotCreateFile(std::string_view name) { return withName("Cannot create file ", name); }

Failure listIndexOutOfBounds(long long index) {
  return withName("List index out of bounds (", std::to_string(index), ")");
}

Failure notAValidInteger(std::string_view value) {
  return withName("'", value, "' is not a valid integer value");
}

}  // namespace lormika
