// The media module's one entry: the sound output and the voice of
// media_parts.h, for the platform to load when it first wants them.

#include <memory>
#include <utility>

#include "ui/qt/media_parts.h"
#include "ui/qt/sound_output.h"
#include "ui/qt/speech_voice.h"

namespace lormika::ui::qt {
namespace {

class ModuleParts final : public MediaParts {
 public:
  std::unique_ptr<Sounds> sounds() override { return std::make_unique<SoundOutput>(); }
  std::unique_ptr<Voice> voice(Voice::Reporter reporter) override {
    return std::make_unique<SpeechVoice>(std::move(reporter));
  }
};

}  // namespace
}  // namespace lormika::ui::qt

// Never destroyed: a voice's thread may outlive everything else.
extern "C" Q_DECL_EXPORT lormika::ui::qt::MediaParts* lormikaMediaParts() {
  static auto* parts = new lormika::ui::qt::ModuleParts;
  return parts;
}
