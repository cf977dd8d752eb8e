/*
 * Gives the working folder its engines and kept files, and checks sounds without playing them.
 */
#include "ui/headless_platform.h"

#include "ui/sound_player.h"

namespace lormika::ui {

HeadlessPlatform::HeadlessPlatform(std::filesystem::path root, fast::Settings acceleration)
    : engines_(acceleration), folder_(std::move(root), &engines_, &keptFiles_) {}

void HeadlessPlatform::openSound(const SoundPlayer& player) {
  // The name is resolved first, against the working folder.
  if (!isWaveFile(folder_.resolve(player.fileName()))) throw cannotPlaySound(player.fileName());
}

}  // namespace lormika::ui
