#include "ui/sound_player.h"

#include "ui/application.h"
#include "ui/platform.h"

namespace lormika::ui {

SoundPlayer::SoundPlayer(Form& owner, std::string name, std::string fileName)
    : Component(owner, std::move(name)), fileName_(std::move(fileName)) {}

Failure cannotPlaySound(std::string_view fileName) {
  return Failure("Cannot play sound file " + std::string(fileName));
}

void SoundPlayer::open() { application().platform().openSound(*this); }

void SoundPlayer::play() { application().platform().playSound(*this); }

}  // namespace lormika::ui
