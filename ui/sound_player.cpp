/*
 * Checks that a file starts as a RIFF/WAVE file, works out its playing time by walking its chunks,
 * and leaves the playing to the platform. open() resolves the name against the working folder,
 * throws when isWaveFile() refuses the file, and only then stores the length.
 */
#include "ui/sound_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "base/cp1251_literal.h"
#include "base/file_io.h"
#include "ui/application.h"
#include "ui/platform.h"

namespace lormika::ui {

SoundPlayer::SoundPlayer(Form& owner, std::string name, std::string fileName)
    : Component(owner, std::move(name)), fileName_(std::move(fileName)) {}

Failure cannotPlaySound(std::string_view fileName) {
  std::string path(fileName);
  std::replace(path.begin(), path.end(), '\\', '/');
  return Failure("Не удаётся воспроизвести звуковой файл "_cp1251 + path);
}

bool isWaveFile(const std::filesystem::path& file) {
  if (!isReadableFile(file)) return false;
  std::ifstream in(file, std::ios::binary);
  std::array<char, 12> header{};
  if (!in.read(header.data(), header.size())) return false;
  return std::memcmp(header.data(), "RIFF", 4) == 0 && std::memcmp(header.data() + 8, "WAVE", 4) == 0;
}

namespace {

std::uint32_t littleEndian(const char* bytes, int size) {
  std::uint32_t value = 0;
  // Goes from the last byte down, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, or 44100.
  // The cast keeps a byte above 0x7F from being sign-extended.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

int waveLength(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
  if (error || !isWaveFile(file)) return 0;
  std::ifstream in(file, std::ios::binary);
  // Skips the 12 bytes isWaveFile() has checked; the first chunk begins right after them.
  in.seekg(12);
  std::uint32_t byteRate = 0;
  std::array<char, 8> header{};
  // Chunks: an id, a size, and data padded to an even length.
  while (in.read(header.data(), header.size())) {
    const std::uint32_t size = littleEndian(header.data() + 4, 4);
    const std::uintmax_t start = static_cast<std::uintmax_t>(in.tellg());
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<char, 12> format{};
      if (size < format.size() || !in.read(format.data(), format.size())) return 0;
      // The byte rate comes after the format tag and channel count, two bytes each, and the
      // four-byte sample rate.
      byteRate = littleEndian(format.data() + 8, 4);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (byteRate == 0) return 0;
      // A header may claim more data than the file holds: size 1000 starting at 44 in a 544-byte
      // file counts as 500 bytes, which at 1000 bytes a second last 500 ms. The inner min keeps
      // the unsigned subtraction from wrapping.
      const std::uintmax_t held = std::min<std::uintmax_t>(size, fileSize - std::min(fileSize, start));
      return static_cast<int>(held * 1000 / byteRate);
    }
    // Counted from the chunk's start, whatever was read of it. The size leaves out the pad byte,
    // so a chunk of size 5 is passed by 6 bytes.
    in.seekg(static_cast<std::streamoff>(start + size + (size & 1U)));
  }
  return 0;
}

void SoundPlayer::open() {
  const std::filesystem::path file = application().platform().workingFolder().resolve(fileName_);
  if (!isWaveFile(file)) throw cannotPlaySound(fileName_);
  length_ = waveLength(file);
}

void SoundPlayer::play() { application().platform().playSound(*this); }

}  // namespace lormika::ui
