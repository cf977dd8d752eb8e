#include "ui/qt/sound_output.h"

#include <array>
#include <cstring>
#include <fstream>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "base/file_io.h"

namespace lormika::ui::qt {

bool isWaveFile(const std::filesystem::path& path) {
  // Not a FIFO, whose open would wait for a writer, nor a file the sound
  // layer would take into memory however large.
  if (!isReadableFile(path)) return false;
  std::ifstream file(path, std::ios::binary);
  std::array<char, 12> header{};
  if (!file.read(header.data(), header.size())) return false;
  return std::memcmp(header.data(), "RIFF", 4) == 0 && std::memcmp(header.data() + 8, "WAVE", 4) == 0;
}

SoundOutput::SoundOutput() : available_(!QMediaDevices::defaultAudioOutput().isNull()) {}

void SoundOutput::play(const std::filesystem::path& path) {
  if (!available_) {
    if (!warned_) qWarning("No sound output: sounds are not played.");
    warned_ = true;
    return;
  }
  auto* effect = new QSoundEffect(&effects_);
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) effect->deleteLater();
  });
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
  effect->play();
}

}  // namespace lormika::ui::qt
