#pragma once
// Where the external phrase file of Cpu\Cpu mode may lie. The initial path
// names a file in a folder of its own in the user's data folder, outside
// every working folder: all the user's programs share it, and only that
// user may write there. It is made, empty, the first time it is read. A
// path that leads to a file the program keeps in its working folder is
// refused, since the write-back would replace that file with one answer.

#include <filesystem>
#include <string>

#include "base/working_folder.h"
#include "ui/platform.h"

namespace lormika::chat {

// The initial path as the editor dialog shows it (Windows-1251); beside
// the working folder when the user's data folder has a name that code page
// cannot write.
std::string initialExternalFile(const ui::Platform& platform);

// Makes the initial file when it is missing: its folder (mode 0700), then
// the file, empty, never replacing one that appeared meanwhile, and only in
// a folder of the user's that no one else may write. Says nothing: a file
// that could not be made fails when it is opened.
void prepareInitialExternalFile(const std::filesystem::path& file);

// True when `file`, after links, is by device and inode a file the program
// keeps: one of its knowledge-base, sound and picture folders, Config.ini,
// Service.ini or the history.
bool isKeptFile(const WorkingFolder& folder, const std::filesystem::path& file);

}  // namespace lormika::chat
