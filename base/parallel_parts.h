#pragma once
// Work split into parts that run at once on several processors: part 0 on
// the calling thread, the others on a few threads that wait for such work
// between runs, so that a run costs a wake-up rather than new threads.

#include <cstddef>
#include <functional>

namespace lormika {

// How many parts a run takes at once: 1 when there is one processor or no
// thread could be started (and in a child process forked from this one,
// which has none of them).
std::size_t parallelParts();

// Calls part(0) .. part(parts - 1), each once and at the same time, and
// returns when all have returned. When parts throw, the first exception is
// thrown here once all have ended. One run takes place at a time; a part
// must not start a run of its own.
// REQUIRES: 1 <= parts <= parallelParts().
void runInParts(std::size_t parts, const std::function<void(std::size_t)>& part);

}  // namespace lormika
