#include "config_editor/editor_program.h"

#include "base/cp1251_literal.h"
#include "config_editor/main_window.h"

namespace lormika::config_editor {

// The caption of its error boxes: the product's name alone, as the chat
// program's, is short enough for the title bar of the narrowest box.
std::string applicationTitle() { return "Лормика"_cp1251; }

TForm1& createConfigEditor(ui::Application& application) {
  auto& window = application.createForm<TForm1>();
  window.show();
  return window;
}

}  // namespace lormika::config_editor
