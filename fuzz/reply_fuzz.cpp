// Runs the chat program's reply engine, SpeakClick, on a knowledge base made
// of arbitrary bytes: the first line is the phrase, the second the program's
// previous answer, the first byte picks the branch context, and the rest is
// Base\Words.Dat as it stands on disk (plain text or RTF). Matching, the
// branch scan, learning and delivery all run on a headless platform. Besides
// crashes and hangs it checks that a failure is always one of the
// platform's messages, that every answer is logged, and that the knowledge
// base the engine leaves behind loads again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "base/line_buffer.h"
#include "chat/chat_program.h"
#include "chat/main_window.h"
#include "chat/phrase_guard.h"
#include "chat/phrase_matching.h"
#include "tools/console_platform.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

// A working folder in memory where there is one: the engine flushes every
// save to disk, which would cost a disk's time on every input.
fs::path makeWorkingFolder() {
  const fs::path parent = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (parent / "reply_fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::path folder = pattern;
  fs::create_directories(folder / "Sound");
  fs::create_directories(folder / "Base");
  fs::create_directories(folder / "Images");
  // A wave file's header is all a sound player's open looks at.
  for (const char* sound : {"KeyBoard", "Button3", "Button2", "Button1", "CpuSound", "Close"})
    writeFile(folder / "Sound" / (std::string(sound) + ".wav"), std::string_view("RIFF\x04\0\0\0WAVE", 12));
  writeFile(folder / "Images" / "Inform.bmp", "BM");
  // The built-in look, with the intro off so that nothing but the answer
  // moves the display.
  writeFile(folder / "Config.ini",
            "[Effects]\r\nVisual effect=No\r\nSound effect=Yes\r\n\r\n[Colours]\r\n"
            "Colour main background=12632256\r\nColour background fields output Strings=16777215\r\n"
            "Colour background fields input Strings=16777215\r\n\r\n[Buttons]\r\n"
            "Colour fonts push buttons on panels \"To speak\"=0\r\n"
            "Colour fonts push buttons on panels \"Cansel\"=0\r\n"
            "Colour fonts push buttons on panels \"En/Rus\"=0\r\nColour Strings \"User\"=0\r\n"
            "Colour Strings \"Cpu\"=0\r\nColour Strings \"My String\"=0\r\n[User font]\r\n"
            "Font 1=MS Sans Serif\r\nStyle 1=[]\r\nSize 1=8\r\n[Cpu font]\r\nFont 2=MS Sans Serif\r\n"
            "Style 2=[]\r\nSize 2=8\r\n[Input font]\r\nFont 3=MS Sans Serif\r\nStyle 3=[]\r\nSize 3=8\r\n");
  for (const char* file : {"Povtor.Dat", "X.Dat", "BigString.Dat", "AI.dat", "Pause.Dat", "Begin.dat",
                           "dictionary.dat", "Log.Tarvel"})
    writeFile(folder / "Base" / file, lormika::utf8ToCp1251("Ответ.\r\nДругой ответ?\r\n"));
  return folder;
}

// A fresh program for every input, so that an input's outcome never depends
// on the inputs before it.
struct Chat {
  explicit Chat(const fs::path& folder)
      : folder(folder),
        platform(lormika::WorkingFolder(folder), errors),
        application(platform, lormika::chat::applicationTitle()),
        program(lormika::chat::createChatProgram(application)) {
    platform.clock().advance(1000);
  }
  const fs::path& folder;
  std::ostringstream errors;
  lormika::tools::ConsolePlatform platform;
  lormika::ui::Application application;
  lormika::chat::ChatProgram program;
};

bool isPlatformMessage(std::string_view line) {
  for (std::string_view start :
       {"Cannot open file ", "Cannot create file ", "List index out of bounds (", "'"}) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = makeWorkingFolder();
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t phraseEnd = std::min(bytes.find('\n'), bytes.size());
  const std::string_view phrase = bytes.substr(0, phraseEnd);
  const std::string_view rest = bytes.substr(std::min(phraseEnd + 1, bytes.size()));
  const std::size_t previousEnd = std::min(rest.find('\n'), rest.size());
  const std::string_view previous = rest.substr(0, previousEnd);
  const std::string_view words = rest.substr(std::min(previousEnd + 1, rest.size()));

  writeFile(folder / "Base" / "Words.Dat", words);
  writeFile(folder / "Base" / "W1.Dat", lormika::utf8ToCp1251("Вопрос?\r\n"));
  writeFile(folder / "Base" / "W2.Dat", lormika::utf8ToCp1251("Понятно.\r\n"));
  writeFile(folder / "Base" / "Collection.Dat", "");

  Chat chat(folder);
  lormika::chat::TForm1& form = chat.program.Form1;
  form.dialogue.PreviousReply = std::string(previous);
  form.dialogue.BranchDepth = data[0] & 3;
  form.dialogue.BranchLine = data[0] >> 2;
  chat.errors.str("");
  chat.application.handleEvent([&] {
    form.Input.setText(std::string(phrase));
    form.Speak.click();
  });

  const std::string reported = chat.errors.str();
  if (!reported.empty() && !isPlatformMessage(reported)) std::abort();
  // A phrase with nothing left once the reserved characters, the control
  // characters and the outer spaces are dropped is not answered; any other
  // is, unless a step failed.
  if (reported.empty() && !lormika::chat::tidiedPhrase(lormika::chat::guardedPhrase(phrase)).empty() &&
      !form.Log.line(form.Log.count() - 1).starts_with("CPU:     "))
    std::abort();
  if (form.dialogue.BranchDepth < 0) std::abort();
  lormika::LineBuffer after;
  after.load(lormika::WorkingFolder(chat.folder), "Base\\Words.Dat");
  return 0;
}
