/*
 * Adds an answer to a key line and saves once, falling back to a save without it when that write
 * fails.
 */
#include "chat/learning_save.h"

#include <string>

#include "base/failure.h"

namespace lormika::chat {
namespace {

void replaceLine(LineBuffer& buffer, int index, std::string_view line) {
  buffer.remove(index);
  buffer.insert(index, line);
}

}  // namespace

void saveKeyLineAndAnswer(LineBuffer& words, const WorkingFolder& folder, std::string_view name, int answered,
                          std::string_view phrase) {
  // Copied before the replacement, because the fallback writes this text back.
  const std::string answeredLine(words.line(answered));
  const std::string extended = answeredLine + std::string(phrase) + ";";
  replaceLine(words, answered, extended);
  try {
    words.save(folder, name);
  } catch (const Failure&) {
    replaceLine(words, answered, answeredLine);
    words.save(folder, name);
    // Reached only when the fallback save succeeded; otherwise that save's own failure leaves
    // here.
    replaceLine(words, answered, extended);
    throw;
  }
}

}  // namespace lormika::chat
