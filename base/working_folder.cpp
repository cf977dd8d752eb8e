#include "base/working_folder.h"

#include <string>
#include <system_error>

#include "base/cp1251.h"

namespace lormika {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isPresent(const std::filesystem::path& p) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(p, error));
}

// The name in `folder` that equals `upperName` ignoring case, if any. Of
// several such names the smallest wins, so the choice does not depend on
// the order of the listing.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                      const std::string& upperName) {
  std::optional<std::filesystem::path> found;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::filesystem::path name = it->path().filename();
    // A name the code page cannot hold cannot be what a program path means.
    const auto cp1251 = tryUtf8ToCp1251(name.string());
    if (!cp1251 || upper1251(*cp1251) != upperName) continue;
    if (!found || name < *found) found = std::move(name);
  }
  return found;
}

// The text in Windows-1251, each character the code page lacks (or each
// byte that is no UTF-8) as "?".
std::string cp1251Shown(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = decodeUtf8(utf8, pos);
    if (!c) ++pos;
    const auto byte = c ? cp1251FromCodePoint(*c) : std::nullopt;
    shown += byte.value_or('?');
  }
  return shown;
}

}  // namespace

WorkingFolder::WorkingFolder(std::filesystem::path root, const Accelerator* accelerator, KeptFiles* keptFiles)
    : root_(std::move(root)), accelerator_(accelerator), keptFiles_(keptFiles) {}

std::filesystem::path WorkingFolder::resolve(std::string_view programPath) const {
  std::filesystem::path result =
      !programPath.empty() && programPath.front() == '/' ? std::filesystem::path("/") : root_;
  // Once a name is missing, nothing below it exists to be listed.
  bool searching = true;
  std::size_t pos = 0;
  while (pos < programPath.size()) {
    std::size_t next = pos;
    while (next < programPath.size() && !isSeparator(programPath[next])) ++next;
    const std::string_view component = programPath.substr(pos, next - pos);
    pos = next + 1;
    if (component.empty() || component == ".") continue;

    std::filesystem::path exact = result / cp1251ToUtf8(component);
    if (searching && !isPresent(exact)) {
      if (auto found = findIgnoringCase(result, upper1251(component))) {
        result /= *found;
        continue;
      }
      searching = false;
    }
    result = std::move(exact);
  }
  return result;
}

std::string WorkingFolder::shownPath(const std::filesystem::path& file) const {
  const std::filesystem::path inside = file.lexically_relative(root_);
  const bool isInside = !inside.empty() && *inside.begin() != "..";
  return cp1251Shown((isInside ? inside : file).string());
}

}  // namespace lormika
