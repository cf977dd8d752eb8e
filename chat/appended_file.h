#pragma once
// The files that the program only ever appends to, the dialogue log and the
// collection of censored phrases: loaded whole, extended, saved whole.

#include <string_view>

#include "base/line_buffer.h"
#include "base/working_folder.h"

namespace lormika::chat {

// Loads the file into the buffer. A file that is not there yet gives no
// lines, so the save that follows starts it. A file that is there but
// cannot be read throws as any load does: saving over it would lose what it
// holds.
void loadForAppending(LineBuffer& buffer, const WorkingFolder& folder, std::string_view name);

}  // namespace lormika::chat
