#include "ui/application.h"

#include <exception>
#include <new>

#include "base/cp1251_literal.h"
#include "base/failure.h"

namespace lormika::ui {

Application::Application(Platform& platform, std::string title)
    : platform_(platform), title_(std::move(title)) {}

void Application::handleEvent(const std::function<void()>& event) {
  if (!event) return;
  try {
    event();
  } catch (const std::bad_alloc&) {
    // The library's own text ("std::bad_alloc") says nothing to the user.
    setCursor(Cursor::Default);
    showError("Недостаточно памяти"_cp1251);
  } catch (const Failure& failure) {
    setCursor(Cursor::Default);
    showError(failure.message());
  } catch (const std::exception& failure) {
    // Not only Failure: a handler that fails in any other way must not take
    // the program and its unsaved dialogue down with it. A handler that
    // showed the busy pointer did not get to put it back.
    setCursor(Cursor::Default);
    showError(failure.what());
  }
}

void Application::showError(const std::string& message) {
  std::string shown = message;
  if (shown.empty() || shown.back() != '.') shown += '.';
  platform_.showError(title_, shown);
}

bool Application::keyDown(int virtualKey) {
  bool handled = false;
  if (hook_) handleEvent([&] { hook_(Message{kKeyDownMessage, virtualKey}, handled); });
  return handled;
}

void Application::setCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  platform_.setCursor(cursor);
}

void Application::endSession() {
  Form* main = mainForm();
  if (main == nullptr || terminated_) return;
  handleEvent([main] {
    if (main->onSystemClose)
      main->onSystemClose();
    else
      main->close();
  });
}

void Application::terminate() {
  if (terminated_) return;
  terminated_ = true;
  platform_.quit();
}

}  // namespace lormika::ui
