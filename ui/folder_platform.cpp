/*
 * Hands the working folder its engines and, if wanted, a cache of lines.
 */
#include "ui/folder_platform.h"

namespace lormika::ui {

FolderPlatform::FolderPlatform(std::filesystem::path root, fast::Settings acceleration, bool keptFiles)
    : engines_(acceleration), folder_(std::move(root), &engines_, keptFiles ? &keptFiles_ : nullptr) {}

}  // namespace lormika::ui
