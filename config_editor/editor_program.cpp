#include "config_editor/editor_program.h"

#include "config_editor/main_window.h"

namespace lormika::config_editor {

const char* applicationTitleUtf8() { return "Лормика — настройка"; }

TForm1& createConfigEditor(ui::Application& application) {
  auto& window = application.createForm<TForm1>();
  window.show();
  return window;
}

}  // namespace lormika::config_editor
