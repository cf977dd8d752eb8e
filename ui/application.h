#pragma once
// The program object: its forms in creation order (the first is the main
// window), the one dispatch through which every outside event runs, the
// application-wide message hook and the program's mouse pointer.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/platform.h"

namespace lormika::ui {

// A window message as the hook sees it.
struct Message {
  int number = 0;
  int virtualKey = 0;
};
inline constexpr int kKeyDownMessage = 256;

class Application {
 public:
  Application(Platform& platform, std::string title);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Platform& platform() const { return platform_; }
  const std::string& title() const { return title_; }

  // Creates a form: constructs it (a failure here propagates: the program
  // cannot start), lets the platform build its widgets, then runs its
  // onCreate step through the dispatch.
  template <class F, class... Args>
  F& createForm(Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& created = *form;
    forms_.push_back(std::move(form));
    platform_.formCreated(created);
    handleEvent(created.onCreate);
    return created;
  }

  const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
  Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Runs one event that comes from outside: user input or a timer tick. A
  // failure ends the event, puts the default mouse pointer back and shows
  // the error box (a full stop added when the message lacks one); the
  // program goes on.
  void handleEvent(const std::function<void()>& event);
  void showError(const std::string& message);

  using MessageHook = std::function<void(const Message& message, bool& handled)>;
  void setMessageHook(MessageHook hook) { hook_ = std::move(hook); }
  // A key went down in one of the program's windows: the hook sees it once,
  // before the key reaches its control. True when the hook consumed it.
  bool keyDown(int virtualKey);

  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor cursor);

  // The desktop session ends (logout, shutdown, the system asks the program
  // to end): the main window is closed as the window system closes it,
  // through the dispatch, even while a secondary window keeps it disabled.
  void endSession();

  // Ends the program once the current event is done.
  void terminate();
  bool terminated() const { return terminated_; }

 private:
  Platform& platform_;
  std::string title_;
  std::vector<std::unique_ptr<Form>> forms_;
  MessageHook hook_;
  Cursor cursor_ = Cursor::Default;
  bool terminated_ = false;
};

}  // namespace lormika::ui
