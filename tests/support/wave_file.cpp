#include "tests/support/wave_file.h"

#include <cstdint>

namespace lormika::test {

std::string waveFile(std::size_t sampleCount) {
  std::string bytes;
  auto word = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const std::string samples(sampleCount, '\x80');
  bytes += "RIFF";
  word(static_cast<std::uint32_t>(36 + samples.size()), 4);
  bytes += "WAVEfmt ";
  word(16, 4);
  word(1, 2);     // PCM
  word(1, 2);     // mono
  word(8000, 4);  // samples per second
  word(8000, 4);  // bytes per second
  word(1, 2);     // block align
  word(8, 2);     // bits per sample
  bytes += "data";
  word(static_cast<std::uint32_t>(samples.size()), 4);
  return bytes + samples;
}

}  // namespace lormika::test
