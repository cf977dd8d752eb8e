#include "ui/folder_platform.h"

namespace lormika::ui {

FolderPlatform::FolderPlatform(std::filesystem::path root, fast::Settings acceleration)
    : engines_(acceleration), folder_(std::move(root), &engines_, &keptFiles_) {}

}  // namespace lormika::ui
