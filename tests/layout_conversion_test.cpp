#include "chat/layout_conversion.h"

#include <gtest/gtest.h>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using chat::convertToRussianLayout;
using chat::LatinToRussianKeys;

// Every printable ASCII character, in code order, beside what the Russian
// layout gives for the same key.
constexpr std::string_view kAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
constexpr std::string_view kRussianLayout =
    " !Э№;%?э()*+б-ю.0123456789ЖжБ=Ю,\"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯх\\ъ:_ёфисвуапршолдьтщзйкыегмцчняХ/ЪЁ";

TEST(LayoutConversion, EveryKeyIsLookedUpOnceInTheTable) {
  // One run over every ASCII character: "/" turns into "." while the "/"
  // that "|" gives stays, so no result is looked up again.
  std::string all(0x80, '\0');
  for (int c = 0; c < 0x80; ++c) all[static_cast<size_t>(c)] = static_cast<char>(c);
  std::string expected = all;
  const std::string russian = cp(kRussianLayout);
  ASSERT_EQ(russian.size(), kAscii.size());
  for (size_t i = 0; i < kAscii.size(); ++i) expected[static_cast<unsigned char>(kAscii[i])] = russian[i];
  EXPECT_EQ(utf(convertToRussianLayout(all)), utf(expected));

  // The pairs are exactly the characters that change.
  int changed = 0;
  for (int c = 0; c < 0x80; ++c) changed += expected[static_cast<size_t>(c)] != static_cast<char>(c);
  EXPECT_EQ(changed, 74);
  for (const chat::KeyPair& pair : LatinToRussianKeys()) {
    SCOPED_TRACE(std::string(1, pair.latin));
    EXPECT_EQ(utf(std::string(1, pair.russian)),
              utf(std::string(1, expected[static_cast<unsigned char>(pair.latin)])));
    EXPECT_NE(pair.latin, pair.russian);
  }

  // Russian letters and every other character above ASCII never change.
  std::string above(0x80, '\0');
  for (int c = 0; c < 0x80; ++c) above[static_cast<size_t>(c)] = static_cast<char>(0x80 + c);
  EXPECT_EQ(convertToRussianLayout(above), above);
}

class EnRusTest : public ChatFixture {
 protected:
  void SetUp() override {
    platform.writeLines("Base\\dictionary.dat", {"привет"});
    startAndSettle();
  }
};

TEST_F(EnRusTest, ConvertsTheInputLineInOneWrite) {
  static const struct Case {
    const char* name;
    const char* typed;
    int runs;
    const char* converted;
  } cases[] = {
      {"word", "ghbdtn", 1, "привет"},
      {"capital", "Ghbdtn", 1, "Привет"},
      {"the keys of the comma and the question mark", "Ghbdtn? rfr ltkf&", 1, "Привет, как дела?"},
      {"the keys of б and ю", "Cgfcb,j pf gjvjom. ghbdtn, vbh.", 1, "Спасибо за помощью приветб мирю"},
      {"shifted letter keys give capitals", "<>\"'", 1, "БЮЭэ"},
      {"number sign", "#1", 1, "№1"},
      {"mixed with Russian", "ghbdtn мир", 1, "привет мир"},
      // A piece between spaces with a Russian letter keeps the marks that
      // the Russian layout types itself, unless a Latin letter stands by.
      {"Russian words keep their marks", "Привет, как ltkf&", 1, "Привет, как дела?"},
      {"a mark beside a Latin letter in a Russian word", "Мо;yj", 1, "Можно"},
      {"a second run leaves converted text as it is", "Ghbdtn? rfr ltkf&", 2, "Привет, как дела?"},
      {"a second run converts results that are keys", "|", 2, "."},
      // The keys of "ж", the double quote and ":" with the Latin layout are
      // characters the knowledge base reserves; they wait in the input line
      // for the conversion.
      {"semicolon key", "ve;", 1, "муж"},
      {"semicolon key inside a word", "vj;yj", 1, "можно"},
      {"Shift+2", "@ghbdtn@", 1, "\"привет\""},
      {"Shift+6", "nfr^", 1, "так:"},
      {"dollar gives a semicolon, which stays by a Russian letter", "f$", 2, "а;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(form().Input, c.typed);
    platform.advance(15 * 20);
    ASSERT_EQ(utf(form().Input.text()), c.typed);
    platform.sounds.clear();
    // The button sound, then the key click when the run changed the text.
    std::vector<std::string> sounds;
    for (int run = 0; run < c.runs; ++run) {
      const std::string before = form().Input.text();
      click(form().EnRus);
      sounds.emplace_back("MP3");
      if (form().Input.text() != before) sounds.emplace_back("MP1");
    }
    EXPECT_EQ(utf(form().Input.text()), c.converted);
    EXPECT_EQ(platform.sounds, sounds);
  }
}

TEST_F(EnRusTest, TextWithNothingToConvertFiresNoChange) {
  choose(form().N24);
  type(form().Input, "привет мир 42");
  platform.advance(15);
  ASSERT_FALSE(form().T11.enabled());
  form().SpeedWordCursor = 3;
  platform.sounds.clear();

  click(form().EnRus);

  EXPECT_EQ(platform.sounds, std::vector<std::string>{"MP3"});
  EXPECT_FALSE(form().T11.enabled());
  EXPECT_EQ(form().SpeedWordCursor, 3);
}

TEST_F(EnRusTest, ConvertedTextAsksForAWordLookup) {
  choose(form().N24);
  type(form().Input, "ghbd");
  platform.advance(15);
  click(form().EnRus);
  platform.advance(15);
  EXPECT_EQ(utf(form().SB1.panelText(0)), "привет");
  EXPECT_EQ(utf(form().SpeedWordCompletion), "ет");
}

TEST_F(EnRusTest, CtrlSActsAsTheButtonWhileItIsEnabled) {
  EXPECT_EQ(form().N36.shortcut(), ui::Shortcut::CtrlS);
  EXPECT_TRUE(form().N36.isSeparator());

  platform.sounds.clear();
  choose(form().N36);
  EXPECT_TRUE(platform.sounds.empty());

  type(form().Input, "ghbdtn");
  platform.advance(15);
  choose(form().N36);
  EXPECT_EQ(utf(form().Input.text()), "привет");
}

}  // namespace
}  // namespace lormika::test
