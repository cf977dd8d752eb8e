#pragma once
// A failure that a handler may meet again and again (a timer on every tick,
// delivery on every answer), shown in one error box rather than one each
// time.

#include "base/failure.h"
#include "ui/application.h"

namespace lormika::chat {

// Shows the failure unless `shown` says it has been shown already. The mark
// is set first: timer ticks go on while the error box is open, and the next
// one must not open a second box. The caller clears the mark once the step
// succeeds, so that a later failure is shown again.
void reportOnce(ui::Application& application, bool& shown, const Failure& failure);

}  // namespace lormika::chat
