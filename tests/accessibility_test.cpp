// What a screen reader and the keyboard alone get from both programs'
// windows: a Russian name for every control a user can reach, the default
// button kept out of sight, words for the on-screen keyboard's signs, and
// Esc out of every secondary window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_editor/editor_program.h"
#include "config_editor/main_window.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/drive.h"
#include "tests/support/text.h"
#include "ui/keys.h"

namespace lormika::test {
namespace {

// True when the Windows-1251 text holds a Russian letter (А to я, Ё, ё).
bool hasRussianLetter(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 || byte == 0xA8 || byte == 0xB8) return true;
  }
  return false;
}

// "Form/Control" for every control of the forms that a user can see but a
// screen reader could not name in Russian, and for every control kept out
// of sight.
struct Reach {
  std::vector<std::string> unnamed;
  std::vector<std::string> outOfSight;
};

Reach reachOf(const std::vector<const ui::Form*>& forms) {
  Reach reach;
  for (const ui::Form* form : forms) {
    for (const ui::Component* component : form->components()) {
      const auto* control = dynamic_cast<const ui::Control*>(component);
      if (control == nullptr) continue;
      const std::string where = form->name() + "/" + control->name();
      if (control->outOfSight())
        reach.outOfSight.push_back(where);
      else if (control->shownToUser() && !hasRussianLetter(control->spokenName()))
        reach.unnamed.push_back(where);
    }
  }
  return reach;
}

class AccessibilityTest : public ChatFixture {};

TEST_F(AccessibilityTest, EveryControlOfTheChatWindowsHasARussianName) {
  start();
  const Reach reach = reachOf({&form(), &editor(), &about(), &keyboard()});
  EXPECT_EQ(reach.unnamed, std::vector<std::string>{});
  // The default button answers Enter without being a control anyone sees.
  // Nor is the about box's history, folded in below the window's edge.
  EXPECT_EQ(reach.outOfSight, (std::vector<std::string>{"Form1/Talk", "Form3/TabControl2"}));
  say("да");
  EXPECT_FALSE(display().empty());
}

TEST_F(AccessibilityTest, EveryControlOfTheConfigurationEditorHasARussianName) {
  ui::Application application(platform, config_editor::applicationTitle());
  const config_editor::TForm1& editorWindow = config_editor::createConfigEditor(application);
  const Reach reach = reachOf({&editorWindow});
  EXPECT_EQ(reach.unnamed, std::vector<std::string>{});
  EXPECT_EQ(reach.outOfSight, std::vector<std::string>{});
}

TEST_F(AccessibilityTest, ButtonsAreNamedForWhatTheyDoAndSignKeysByWords) {
  start();
  static const struct {
    const char* key;
    const char* spoken;
  } kNames[] = {{"SB4", "решётка"},   {"SB28", "запятая"}, {"SB11", "дефис"},
                {"SB7", "амперсанд"}, {"SB24", "кавычки"}, {"SB15", "обратная косая черта"}};
  for (const auto& name : kNames)
    EXPECT_EQ(utf(keyboard().key(name.key).spokenName()), name.spoken) << name.key;
  // A sign key named by its bare sign is as bad as one without a name; a
  // letter key is named by its letter.
  for (const auto& key : keyboard().characterKeys()) {
    if (key->parent() == &keyboard().GroupBox1)
      EXPECT_NE(key->spokenName(), ui::withoutAccessKey(key->caption())) << key->name();
    else
      EXPECT_EQ(key->spokenName(), key->caption()) << key->name();
  }
  EXPECT_EQ(utf(form().Cancel.spokenName()), "Отменить последнюю фразу");
  EXPECT_EQ(utf(form().EnRus.spokenName()), "Перевести раскладку");
  EXPECT_EQ(utf(form().Input.spokenName()), "Ваша фраза");
  EXPECT_EQ(utf(form().RE1.spokenName()), "Диалог");
  // Named by its caption as it changes, without the mark of an access key.
  click(keyboard().SB63);
  EXPECT_EQ(utf(keyboard().SB63.spokenName()), "Caps Lock [нажат]");
}

TEST_F(AccessibilityTest, EscClosesEverySecondaryWindowAndGivesTheMainWindowBack) {
  startAndSettle();
  const struct {
    ui::MenuItem& opener;
    ui::Form& window;
  } kWindows[] = {{form().N38, editor()}, {form().N12, about()}, {form().N22, keyboard()}};
  for (const auto& secondary : kWindows) {
    choose(secondary.opener);
    ASSERT_TRUE(secondary.window.visible()) << secondary.window.name();
    ASSERT_FALSE(form().enabled());
    pressKey(secondary.window, {ui::kVkEscape});
    EXPECT_FALSE(secondary.window.visible()) << secondary.window.name();
    EXPECT_TRUE(form().enabled()) << secondary.window.name();
    EXPECT_TRUE(form().T1.enabled()) << secondary.window.name();
  }
  // The main window is no secondary one: Esc leaves it as it is.
  pressKey(form(), {ui::kVkEscape});
  EXPECT_TRUE(form().visible());
  EXPECT_FALSE(app().terminated());
}

TEST_F(AccessibilityTest, EscDoesNotEndTheConfigurationEditor) {
  ui::Application application(platform, config_editor::applicationTitle());
  config_editor::TForm1& editorWindow = config_editor::createConfigEditor(application);
  pressKey(editorWindow, {ui::kVkEscape});
  EXPECT_TRUE(editorWindow.visible());
  EXPECT_FALSE(application.terminated());
}

TEST(AccessKeyTest, CaptionsReadWithoutTheirMark) {
  static const struct {
    const char* caption;
    const char* read;
  } kCases[] = {{"&Система", "Система"}, {"В&ыход", "Выход"},  {"&&", "&"},
                {"a&&b", "a&b"},         {"конец&", "конец&"}, {"", ""}};
  for (const auto& c : kCases) EXPECT_EQ(utf(ui::withoutAccessKey(cp(c.caption))), c.read) << c.caption;
}

}  // namespace
}  // namespace lormika::test
