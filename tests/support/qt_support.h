#pragma once
// What the Qt tests share: one QApplication for the whole test program, on
// the offscreen platform unless another is set, and a tiny playable wave
// file for sound players.

#include <string>

namespace lormika::test {

// Registers a gtest environment that owns the QApplication. Call once, at
// namespace scope: `const bool qt = useQtApplication("name");`.
bool useQtApplication(const char* programName);

// A PCM wave header and a few silent samples.
std::string waveFile();

}  // namespace lormika::test
