#include "base/failure.h"

namespace lormika {

Failure cannotOpenFile(std::string_view name) {
  return Failure("Cannot open file " + std::string(name));
}

Failure cannotCreateFile(std::string_view name) {
  return Failure("Cannot create file " + std::string(name));
}

Failure listIndexOutOfBounds(long long index) {
  return Failure("List index out of bounds (" + std::to_string(index) + ")");
}

Failure notAValidInteger(std::string_view value) {
  return Failure("'" + std::string(value) + "' is not a valid integer value");
}

}  // namespace lormika
