/*
 * Starts the platform's chooser from the remembered value and stores the answer only when there is
 * one.
 */
#include "ui/choosers.h"

#include "ui/application.h"
#include "ui/platform.h"

namespace lormika::ui {

bool ColorDialog::execute() {
  auto chosen = application().platform().chooseColor(color);
  if (!chosen) return false;
  color = *chosen;
  return true;
}

bool FontDialog::execute() {
  auto chosen = application().platform().chooseFont(font, limits);
  if (!chosen) return false;
  font = *chosen;
  return true;
}

}  // namespace lormika::ui
