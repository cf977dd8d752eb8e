#pragma once
// A tiny wave file, the kind every platform's sound players open.

#include <cstddef>
#include <string>

namespace lormika::test {

// A PCM wave header and silent samples, 8000 a second: 16 of them unless
// told, two milliseconds.
std::string waveFile(std::size_t sampleCount = 16);

}  // namespace lormika::test
