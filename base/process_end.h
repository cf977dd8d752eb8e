#pragma once
// Ending the process without waiting on its other threads.

namespace lormika {

// Ends the process with `status` at once: no destructor, exit handler or
// other thread runs. The standard output and error streams are flushed
// first, and no other stream is: a thread stuck inside a library (the speech
// daemon's reader, blocked on its socket) may hold the lock of a stream of
// its own for good, and flushing every stream would wait on it for ever.
[[noreturn]] void endProcessAtOnce(int status);

}  // namespace lormika
