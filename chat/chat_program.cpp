/*
 * Builds the windows and wires them together: the main window comes first because the other three
 * take a reference to it, and it gets pointers back to them before it is shown.
 */
#include "chat/chat_program.h"

#include "base/cp1251_literal.h"
#include "chat/about_box.h"
#include "chat/editor_dialog.h"
#include "chat/main_window.h"
#include "chat/virtual_keyboard.h"

namespace lormika::chat {

std::string applicationTitle() { return "Лормика"_cp1251; }

ChatProgram createChatProgram(ui::Application& application) {
  auto& main = application.createForm<TForm1>();
  auto& editor = application.createForm<TForm2>(main);
  auto& about = application.createForm<TForm3>(main);
  auto& keyboard = application.createForm<TForm4>(main);
  main.Form2 = &editor;
  main.Form3 = &about;
  main.Form4 = &keyboard;
  main.show();
  return {main, editor, about, keyboard};
}

}  // namespace lormika::chat
