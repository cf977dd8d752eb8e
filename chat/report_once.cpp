/*
 * Guards the application's error box with a mark that the caller owns.
 */
#include "chat/report_once.h"

namespace lormika::chat {

void reportOnce(ui::Application& application, bool& shown, const Failure& failure) {
  if (shown) return;
  shown = true;
  application.showError(failure.message());
}

}  // namespace lormika::chat
