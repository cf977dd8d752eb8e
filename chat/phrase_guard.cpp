/*
 * Filters a phrase byte by byte against kReservedCharacters; the result never outgrows the input,
 * so one reserve suffices.
 */
#include "chat/phrase_guard.h"

#include "chat/knowledge_line.h"

namespace lormika::chat {

std::string guardedPhrase(std::string_view phrase) {
  std::string guarded;
  guarded.reserve(phrase.size());
  for (const char c : phrase) {
    if (kReservedCharacters.find(c) == std::string_view::npos) guarded += c;
  }
  return guarded;
}

}  // namespace lormika::chat
