#include "chat/main_window.h"

namespace lormika::chat {

void TForm1::SpeakClick() {}
void TForm1::T9Timer() {}

}  // namespace lormika::chat
