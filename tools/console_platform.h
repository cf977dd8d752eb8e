#pragma once
// A platform for the command-line tool: the chat program's windows exist
// only as models, time moves only when the tool says so, error boxes are
// printed to standard error as UTF-8, choosers are cancelled and sounds are
// silent (their files must still be wave files, as for the window program).
// English words come from the system's word list, as for the window program.

#include <iosfwd>
#include <optional>

#include "base/random.h"
#include "base/word_list.h"
#include "base/working_folder.h"
#include "ui/headless_platform.h"

namespace lormika::tools {

class ConsolePlatform final : public ui::HeadlessPlatform {
 public:
  ConsolePlatform(const WorkingFolder& folder, std::ostream& errors);

  std::filesystem::path userDataFolder() const override;
  Random& random() override { return random_; }
  std::uint64_t clockSeed() override;
  ui::DateTime localTime() override;
  void playSound(const ui::SoundPlayer&) override {}
  std::optional<ui::Color> chooseColor(ui::Color) override { return std::nullopt; }
  std::optional<ui::Font> chooseFont(const ui::Font&, const ui::FontLimits&) override { return std::nullopt; }
  void showError(const std::string& title, const std::string& message) override;
  void setCursor(ui::Cursor) override {}
  ui::Rect workArea() override { return {0, 0, 1024, 768}; }
  void flushDisplay() override {}
  void formCreated(ui::Form&) override {}
  void quit() override {}
  const WordList& englishWords() override;

 private:
  std::ostream& errors_;
  StdRandom random_;
  std::optional<WordList> englishWords_;  // read on the first request
};

}  // namespace lormika::tools
