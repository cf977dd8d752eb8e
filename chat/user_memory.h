#pragma once
// What the program keeps about the user from one run to the next: the name
// the user gave and the user's grammatical gender. They live in User.ini of
// the working folder, Windows-1251 lines "key=value" ending in CR LF:
// "Name=Лена" and "Gender=Feminine" (or Masculine). A missing file or key
// means nothing is known; a gender other than those two reads as unknown.

#include <string>

#include "base/working_folder.h"

namespace lormika::chat {

enum class Gender { Unknown, Masculine, Feminine };

struct UserMemory {
  std::string name;  // Windows-1251, as the user wrote it; empty when unknown
  Gender gender = Gender::Unknown;

  bool operator==(const UserMemory&) const = default;
};

// Throws cannotOpenFile when the file exists but cannot be read.
UserMemory storedUserMemory(const WorkingFolder& folder);
// Rewrites only the lines of the name and the gender, keeping every other
// line. Throws cannotCreateFile, keeping the old file, when it cannot.
void storeUserMemory(const WorkingFolder& folder, const UserMemory& memory);

}  // namespace lormika::chat
