#pragma once
// A player of one short wave file, named by its program path. The file is
// opened once; each play starts the sound from its beginning.

#include <filesystem>
#include <string>

#include "base/failure.h"
#include "ui/component.h"

namespace lormika::ui {

class SoundPlayer : public Component {
 public:
  SoundPlayer(Form& owner, std::string name, std::string fileName);

  const std::string& fileName() const { return fileName_; }

  // Throws the media message when the file is no wave file (isWaveFile):
  // one rule, whatever the platform.
  void open();
  // REQUIRES: open() succeeded.
  void play();
  // How long a play lasts, in milliseconds, as the opened file's header
  // tells; 0 before open() or when the header does not tell.
  int length() const { return length_; }

 private:
  std::string fileName_;
  int length_ = 0;
};

// The platform's media message for a wave file that cannot be played.
Failure cannotPlaySound(std::string_view fileName);

// The rule a player's file is opened by: a file the programs
// read (isReadableFile of base/file_io.h), so no FIFO to wait on and nothing
// a sound layer would take into memory however large, that starts as a
// RIFF/WAVE file.
bool isWaveFile(const std::filesystem::path& file);

// The length of a wave file's sound in milliseconds: its data, as far as the
// file holds it, at the byte rate of its format; 0 when a chunk of the two
// is missing or the file cannot be read.
int waveLength(const std::filesystem::path& file);

}  // namespace lormika::ui
