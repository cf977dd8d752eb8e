#pragma once
// Short wave sounds. Each play gets an effect of its own, so sounds that
// follow each other quickly overlap instead of cutting each other off; an
// effect is deleted once it has finished. Without a sound output the
// program stays silent: one warning, and playing never blocks.

#include <QObject>
#include <filesystem>
#include <optional>

#include "ui/qt/media_parts.h"

namespace lormika::ui::qt {

class SoundOutput final : public Sounds {
 public:
  // REQUIRES: a QGuiApplication exists.
  void play(const std::filesystem::path& path) override;

 private:
  // Whether there is a sound output, once the first play has asked.
  std::optional<bool> available_;
  bool warned_ = false;
  // The parent of the playing effects.
  QObject effects_;
};

}  // namespace lormika::ui::qt
