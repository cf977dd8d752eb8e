#include "chat/main_window.h"

namespace lormika::chat {

void TForm1::N2Click() {}
void TForm1::CancelClick() {}
void TForm1::N3Click() {}
void TForm1::N4Click() {}
void TForm1::T4Timer() {}
void TForm1::T7Timer() {}
void TForm1::T8Timer() {}
void TForm1::N40Click() {}
void TForm1::N12Click() {}

}  // namespace lormika::chat
