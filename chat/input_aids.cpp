#include "chat/main_window.h"

namespace lormika::chat {

void TForm1::EnRusClick() {}
void TForm1::N36Click() {}
void TForm1::InputChange() {}
void TForm1::N24Click() {}
void TForm1::SpeedWordKeyHook(const ui::Message&, bool&) {}
void TForm1::T11Timer() {}
void TForm1::N23Click() {}
void TForm1::N22Click() {}

}  // namespace lormika::chat
