#pragma once
// The speech daemon that the speech library starts on its first connection
// when none runs for the user: it lives under
// $XDG_RUNTIME_DIR/speech-dispatcher/, its process id in
// pid/speech-dispatcher.pid there. Left behind, it stays for its idle time;
// without a sound server it may hang for good, deaf to a request to end. So
// a program that started one ends it, and leaves alone one it found.

#include <sys/types.h>

namespace lormika::ui::qt {

// The process id of the speech daemon running for this user, by its pid
// file; 0 when none runs.
pid_t runningSpeechDaemon();

// Asks the daemon to end, and kills it when it has not ended a second later.
void endSpeechDaemon(pid_t daemon);

}  // namespace lormika::ui::qt
