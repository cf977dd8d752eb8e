#pragma once
// A player of one short wave file, named by its program path. The file is
// opened once; each play starts the sound from its beginning.

#include <string>

#include "base/failure.h"
#include "ui/component.h"

namespace lormika::ui {

class SoundPlayer : public Component {
 public:
  SoundPlayer(Form& owner, std::string name, std::string fileName);

  const std::string& fileName() const { return fileName_; }

  // Throws the platform's media message when the file cannot be played.
  void open();
  // REQUIRES: open() succeeded.
  void play();

 private:
  std::string fileName_;
};

// The platform's media message for a wave file that cannot be played.
Failure cannotPlaySound(std::string_view fileName);

}  // namespace lormika::ui
