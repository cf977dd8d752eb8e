#pragma once
// The sound output and the voice behind interfaces, made by a library of
// their own (the media module, ui/qt/media_module.cpp) that the platform
// loads when it first plays a sound or asks for the voice: the sound and
// speech stacks under them take longer to load than the rest of the
// window, and a start needs neither.
//
// Header only, so that the module needs nothing of the program.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

namespace lormika::ui::qt {

// Short wave sounds (sound_output.h).
class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void play(const std::filesystem::path& path) = 0;
};

// The Russian voice on a thread of its own (speech_voice.h).
class Voice {
 public:
  enum class Report {
    Ready,    // the voice is ready to speak
    Missing,  // there is no Russian voice, or the engine failed
    Ended,    // every line up to the serial has been said or stopped
  };
  // Runs on the window thread, for each report, while the voice exists.
  using Reporter = std::function<void(Report report, int serial)>;

  virtual ~Voice() = default;
  // Says the line once the one being said has stopped.
  virtual void say(int serial, const QString& text) = 0;
  virtual void stop() = 0;
  // Ends the voice, waiting a moment at most: true when its thread has
  // ended. Nothing is reported or said afterwards.
  virtual bool finish() = 0;
};

class MediaParts {
 public:
  virtual ~MediaParts() = default;
  // REQUIRES: a QGuiApplication exists.
  virtual std::unique_ptr<Sounds> sounds() = 0;
  // Starts making the voice ready. REQUIRES: called on the window thread.
  virtual std::unique_ptr<Voice> voice(Voice::Reporter reporter) = 0;
};

// The name the module gives its parts by: a function returning them, made
// once and never destroyed.
inline constexpr char kMediaPartsSymbol[] = "lormikaMediaParts";
using MediaPartsFunction = MediaParts* (*)();

}  // namespace lormika::ui::qt
