#pragma once
// Loads the media module (media_parts.h) on the first request and keeps it
// loaded to the end of the process. The module is looked for where the
// build and the installation put it beside the program; where it cannot
// be loaded the program has no sound and no voice, with one warning.

#include "ui/qt/media_parts.h"

namespace lormika::ui::qt {

// The module's parts, or nullptr when it cannot be loaded.
// REQUIRES: a QCoreApplication exists.
MediaParts* mediaParts();

}  // namespace lormika::ui::qt
