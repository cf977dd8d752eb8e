#pragma once
// How learning saves the knowledge base when a phrase both becomes a new
// key and answers the previous answer's line: the two changes go in one
// write of the file rather than two, and only when that write fails is the
// key line saved alone. The file then ends as it would after a save of the
// key line that succeeded and one of the answer that failed, and the
// failure reported is the same either way.

#include <string_view>

#include "base/line_buffer.h"
#include "base/working_folder.h"

namespace lormika::chat {

// Adds `phrase` as one more answer of line `answered` of the knowledge
// base, which already holds the new key line, and saves it as `name`.
// Throws the save's failure. The buffer ends as after the two saves: with
// the answer, unless the key line's own save failed as well.
// REQUIRES: 0 <= answered < words.count().
void saveKeyLineAndAnswer(LineBuffer& words, const WorkingFolder& folder, std::string_view name, int answered,
                          std::string_view phrase);

}  // namespace lormika::chat
