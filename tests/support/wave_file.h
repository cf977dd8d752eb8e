#pragma once
// A tiny wave file, the kind every platform's sound players open.

#include <string>

namespace lormika::test {

// A PCM wave header and a few silent samples.
std::string waveFile();

}  // namespace lormika::test
