#include "ui/qt/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace lormika::ui::qt {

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
