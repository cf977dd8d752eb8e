#include "ui/qt/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lormika::ui::qt {

void SoundOutput::play(const std::filesystem::path& path) {
  // Asked at the first sound, not at the start: the question connects to
  // the sound server.
  if (!available_) available_ = !QMediaDevices::defaultAudioOutput().isNull();
  if (!*available_) {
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
