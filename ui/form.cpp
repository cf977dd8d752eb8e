/*
 * Keeps a window's state as a model and reports changes to its peer. The setters compare first,
 * store the new value and only then notify, because the peer reads the model back. Sizes and
 * positions go through setBounds, except for moves the window system reports. A key passes
 * keyBeforeControl and then keyAfterControl, and the handlers it sets off run inside the
 * application's handleEvent.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/menu_item.h"
#include "ui/platform.h"

namespace lormika::ui {

namespace {

// Searches depth first, an item before its own submenu, so of two items with the same shortcut the
// earlier one in menu order wins. Disabled items match too; the caller checks for that.
MenuItem* findShortcut(const std::vector<MenuItem*>& items, Shortcut shortcut) {
  for (MenuItem* item : items) {
    if (item->shortcut() == shortcut) return item;
    if (MenuItem* found = findShortcut(item->items(), shortcut)) return found;
  }
  return nullptr;
}

Button* defaultButton(const std::vector<Component*>& components) {
  for (Component* component : components) {
    auto* button = dynamic_cast<Button*>(component);
    if (button != nullptr && button->isDefault()) return button;
  }
  return nullptr;
}

}  // namespace

Form::Form(Application& application, std::string name, std::string caption)
    : application_(application), name_(std::move(name)), caption_(std::move(caption)) {}

void Form::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  notify(Change::Caption);
}

void Form::setBounds(const Rect& bounds) {
  Rect fitted = bounds;
  // The window system keeps at least the frame of a window.
  fitted.width = std::max(fitted.width, frame_.left + frame_.right);
  // With the default frame a request for 0 by 0 becomes 6 by 27, so the client area comes out as
  // zero and not negative.
  fitted.height = std::max(fitted.height, frame_.top + frame_.bottom);
  // Compared after fitting: a request that shrinks to the present bounds sends no notice.
  if (fitted == bounds_) return;
  bounds_ = fitted;
  notify(Change::Geometry);
}

void Form::setClientSize(int width, int height) {
  setBounds(
      {bounds_.left, bounds_.top, width + frame_.left + frame_.right, height + frame_.top + frame_.bottom});
}

void Form::centre() { centreIn(application_.platform().workArea()); }

void Form::centreOver(const Form& owner) { centreIn(owner.bounds()); }

void Form::centreIn(const Rect& area) {
  // An 800 wide window in a 1000 wide area starts 100 from its left edge; one 1200 wide starts at
  // -100 and hangs over both sides equally.
  setBounds({area.left + (area.width - bounds_.width) / 2, area.top + (area.height - bounds_.height) / 2,
             bounds_.width, bounds_.height});
}

void Form::movedByWindowSystem(int left, int top) {
  bounds_.left = left;
  bounds_.top = top;
}

void Form::setWindowState(WindowState state) {
  if (state == state_) return;
  if (state == WindowState::Maximized) {
    // Saved before setBounds overwrites bounds_, as this is the only copy to return to.
    normalBounds_ = bounds_;
    state_ = state;
    setBounds(application_.platform().maximizedBounds(*this));
  } else {
    // Set before setBounds, so that a peer told of the new geometry already reads the new state;
    // the WindowState notice follows last.
    state_ = state;
    setBounds(normalBounds_);
  }
  notify(Change::WindowState);
}

void Form::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  notify(Change::Color);
  backdropsChanged();
}

void Form::backdropsChanged() {
  // Nothing is drawn before the form has its peer, and its controls may
  // still be under construction.
  if (peer() == nullptr) return;
  for (Component* component : components_)
    if (auto* control = dynamic_cast<Control*>(component)) control->backdropChanged();
}

void Form::show() {
  if (visible_) return;
  visible_ = true;
  notify(Change::Visible);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  notify(Change::Visible);
}

void Form::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::Enabled);
}

void Form::close() {
  hide();
  // Reached even when the window was hidden already, so closing the main window still ends the
  // program.
  if (application_.mainForm() == this) application_.terminate();
}

void Form::closedByUser() {
  if (onSystemClose)
    onSystemClose();
  else
    close();
}

bool Form::keyPress(const KeyPress& key) { return keyBeforeControl(key) || keyAfterControl(key); }

bool Form::keyBeforeControl(const KeyPress& key) {
  if (!enabled_) return true;
  if (application_.keyDown(key.virtualKey)) return true;
  if (onKeyPreview) {
    bool taken = false;
    // The result comes back through the captured reference, which needs handleEvent to run the
    // handler before it returns.
    application_.handleEvent([&] { taken = onKeyPreview(key); });
    if (taken) return true;
  }
  const Shortcut shortcut = shortcutOf(key);
  // Looked up here, not left to the window system's menu: a separator may
  // carry a shortcut too.
  MenuItem* item = shortcut != Shortcut::None ? findShortcut(menu_, shortcut) : nullptr;
  // The shortcut of a disabled item is not taken, so the key goes on to the focused control.
  if (item == nullptr || !item->enabled()) return false;
  application_.handleEvent([item] { item->click(); });
  return true;
}

bool Form::keyAfterControl(const KeyPress& key) {
  if (key.virtualKey == kVkEscape && closesOnEscape) {
    application_.handleEvent([this] { closedByUser(); });
    return true;
  }
  if (key.virtualKey != kVkReturn) return false;
  Button* button = defaultButton(components_);
  if (button == nullptr) return false;
  if (button->enabled() && button->visible()) application_.handleEvent([button] { button->click(); });
  // Enter counts as taken even when the default button is disabled or hidden and nothing was
  // clicked.
  return true;
}

// Only the address is kept, as the component is still under construction; the form does not own
// it.
void Form::registerComponent(Component& component) { components_.push_back(&component); }

void Form::registerMenuEntry(MenuItem& entry) { menu_.push_back(&entry); }

}  // namespace lormika::ui
