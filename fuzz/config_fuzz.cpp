// Feeds arbitrary bytes as Config.ini to ConfigList and reads every row as
// the chat program does, through the number syntax of colour and size
// values. Besides crashes and hangs it checks that rows inside the file
// always read and the row after it fails, that the parser agrees with a
// plain reading of the syntax on every value, and that a list changed by
// key saves and loads back line for line.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/file_io.h"
#include "base/working_folder.h"
#include "config/config_list.h"
#include "config/config_number.h"

namespace {

// In memory where there is one: a save flushes to disk, which would cost a
// disk's time on every input.
const lormika::WorkingFolder& scratchFolder() {
  static const lormika::WorkingFolder folder = [] {
    namespace fs = std::filesystem;
    const fs::path parent = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / "config_fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return lormika::WorkingFolder(pattern);
  }();
  return folder;
}

// The number syntax written out again, plainly: the value, or nothing.
std::optional<std::int32_t> referenceNumber(std::string_view value) {
  while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') value.remove_prefix(1);
  int base = 10;
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (value.starts_with(prefix)) {
      value.remove_prefix(prefix.size());
      base = 16;
      break;
    }
  }
  bool negative = false;
  if (base == 10 && (value.starts_with('+') || value.starts_with('-'))) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  if (value.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    const int digit = std::isdigit(byte) != 0                  ? c - '0'
                      : base == 16 && std::isxdigit(byte) != 0 ? (c | 0x20) - 'a' + 10
                                                               : -1;
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (magnitude > 0xFFFFFFFFu) return std::nullopt;
  }
  if (base == 16) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu)) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                            : static_cast<std::int64_t>(magnitude));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const lormika::WorkingFolder& folder = scratchFolder();
  if (!lormika::replaceFile(folder.resolve("Config.ini"), bytes)) std::abort();

  lormika::ConfigList config;
  config.load(folder, "Config.ini");
  for (int row = 1; row <= config.count(); ++row) {
    const std::string value = config.valueAtRow(row);
    std::optional<std::int32_t> number;
    try {
      number = lormika::config::parseNumber(value);
    } catch (const lormika::Failure& failure) {
      if (failure.message() != lormika::notAValidInteger(value).message()) std::abort();
    }
    if (number != referenceNumber(value)) std::abort();
  }
  if (config.count() > 0) {
    try {
      config.valueAtRow(config.count() + 1);
      std::abort();
    } catch (const lormika::Failure&) {
    }
  }

  // The editor's write of a key taken from the file itself.
  if (config.count() > 0) {
    const std::string& first = config.lines().front();
    config.setValue(first.substr(0, first.find('=')), "Yes");
  }
  config.save(folder, "Config.ini");
  lormika::ConfigList again;
  again.load(folder, "Config.ini");
  if (again.lines() != config.lines()) std::abort();
  return 0;
}
