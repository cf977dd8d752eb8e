#pragma once
// The configuration editor as a program: its one window, created and shown.

#include <string>

#include "ui/application.h"

namespace lormika::config_editor {

class TForm1;

// The application's title, the caption of its error boxes.
std::string applicationTitle();

// Creates the window in `application` (which loads Config.ini) and shows it.
TForm1& createConfigEditor(ui::Application& application);

}  // namespace lormika::config_editor
