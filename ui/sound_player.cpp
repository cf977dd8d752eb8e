#include "ui/sound_player.h"

#include <algorithm>
#include <array>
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

void SoundPlayer::open() {
  if (!isWaveFile(application().platform().workingFolder().resolve(fileName_)))
    throw cannotPlaySound(fileName_);
}

void SoundPlayer::play() { application().platform().playSound(*this); }

}  // namespace lormika::ui
