/*
 * Maps each path to one entry, whose lines are handed out while the file's identity on disk still
 * matches. A stale entry is passed over by find and stays until a later keep replaces it or forget
 * drops it.
 */
#include "base/kept_files.h"

#include <time.h>

#include <utility>

namespace lormika {
namespace {

// Linux stamps files from a clock that moves once a timer tick, at most
// 10 ms apart; some kernels stamp every change to the nanosecond.
constexpr std::int64_t kTimestampTickNs = 10'000'000;

}  // namespace

std::shared_ptr<const KeptLines> KeptFiles::find(const std::filesystem::path& file, bool rtfAccepted) const {
  const auto it = entries_.find(file);
  if (it == entries_.end() || it->second.rtfAccepted != rtfAccepted) return nullptr;
  const auto identity = identityOf(file);
  if (!identity || *identity != it->second.identity) return nullptr;
  return it->second.lines;
}

void KeptFiles::keepRead(const std::filesystem::path& file, const FileIdentity& identity,
                         std::int64_t identityTakenNs, bool rtfAccepted,
                         std::shared_ptr<const KeptLines> lines) {
  // With a 10 ms tick, a change at 100 ms and an identity taken at 110 ms is still refused; at 111
  // ms the lines are kept.
  if (identity.changedNs + kTimestampTickNs >= identityTakenNs) {
    forget(file);
    return;
  }
  entries_[file] = {identity, rtfAccepted, std::move(lines)};
}

void KeptFiles::keepSaved(const std::filesystem::path& file, const FileIdentity& identity,
                          std::shared_ptr<const KeptLines> lines) {
  // Marked as taken with RTF accepted, so a loadPlain of this path misses it.
  entries_[file] = {identity, true, std::move(lines)};
}

void KeptFiles::forget(const std::filesystem::path& file) { entries_.erase(file); }

std::int64_t wallClockNs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace lormika
