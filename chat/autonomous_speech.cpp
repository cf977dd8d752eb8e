#include "chat/main_window.h"

namespace lormika::chat {

void TForm1::N38Click() {}
void TForm1::T2Timer() {}
void TForm1::T10Timer() {}
void TForm1::CpuUser1Click() {}
void TForm1::Cpu31Click() {}
void TForm1::T6Timer() {}

}  // namespace lormika::chat
