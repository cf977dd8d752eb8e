/*
 * Picks the initial path of the external phrase file, creates that file on first use, and tells
 * whether a path leads to one of the program's own files. Files are compared by device and inode
 * rather than by name, so another spelling, a symbolic link or a hard link gives the same answer.
 */
#include "chat/external_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/cp1251.h"
#include "chat/program_files.h"
#include "config/config_layout.h"

namespace lormika::chat {

namespace {

// The initial file's folder and name: beside the working folders, in the
// user's data folder.
constexpr std::string_view kSharedFolder = "lormika-cpu";
constexpr std::string_view kSharedName = "Txt.Dat";

std::string_view folderOf(std::string_view programPath) {
  return programPath.substr(0, programPath.rfind('\\'));
}

// Every file of these folders is the program's, whatever its name.
const std::array kKeptFolders = {folderOf(files::kKnowledgeBase), folderOf(files::kAnswerSound),
                                 folderOf(files::kAboutPicture)};
// And these beside them.
const std::array kKeptFiles = {config::kFileName, files::kServiceChoices, files::kHistory};

// stat follows links; a missing file, a folder or a device has no identity.
std::optional<std::pair<dev_t, ino_t>> identityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

std::string initialExternalFile(const ui::Platform& platform) {
  const std::filesystem::path file = platform.userDataFolder() / kSharedFolder / kSharedName;
  if (std::optional<std::string> shown = tryUtf8ToCp1251(file.string())) return *shown;
  return "..\\" + std::string(kSharedFolder) + "\\" + std::string(kSharedName);
}

void prepareInitialExternalFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) return;
  const std::filesystem::path folder = file.parent_path();
  // Only the parents are made here; the last folder is left to mkdir, which sets its mode at
  // creation.
  std::filesystem::create_directories(folder.parent_path(), ignored);
  ::mkdir(folder.c_str(), 0700);
  struct stat status {};
  // The folder may have existed already, so its state is checked instead of mkdir's result; lstat
  // makes a link in its place fail the test.
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return;
  // O_EXCL makes open fail if the name has appeared since the first check, so its content is kept.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor >= 0) ::close(descriptor);
}

bool isKeptFile(const WorkingFolder& folder, const std::filesystem::path& file) {
  const auto target = identityOf(file);
  if (!target) return false;
  for (const std::string_view kept : kKeptFiles)
    if (identityOf(folder.resolve(kept)) == target) return true;
  for (const std::string_view keptFolder : kKeptFolders) {
    std::error_code error;
    // A folder that cannot be opened yields no entries and is passed over; subfolders are not
    // searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder.resolve(keptFolder), error))
      if (identityOf(entry.path()) == target) return true;
  }
  return false;
}

}  // namespace lormika::chat
