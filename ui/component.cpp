/*
 * Registers components with their form and keeps the state that controls share. A setter stores
 * the value before it notifies, so a peer that reads it back sees the new one, and an equal value
 * ends the call early, so a peer that echoes a change back does not loop.
 */
#include "ui/component.h"

#include "ui/contrast.h"
#include "ui/form.h"
#include "ui/keys.h"

namespace lormika::ui {

// Runs before the derived parts are constructed: during registration a virtual call on the
// component still reaches Component's own version.
Component::Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {
  owner.registerComponent(*this);
}

Application& Component::application() const { return owner_.application(); }

Control::Control(Form& owner, std::string name, Control* parent)
    : Component(owner, std::move(name)), parent_(parent) {}

void Control::setBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  bounds_ = bounds;
  notify(Change::Geometry);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify(Change::Visible);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify(Change::Enabled);
}

void Control::setHint(std::string hint) {
  if (hint == hint_) return;
  hint_ = std::move(hint);
  notify(Change::Hint);
}

void Control::setAccessibleName(std::string name) {
  if (name == accessibleName_) return;
  accessibleName_ = std::move(name);
  notify(Change::Accessible);
}

void Control::setAccessibleDescription(std::string description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = std::move(description);
  notify(Change::Accessible);
}

std::string Control::spokenName() const {
  if (!accessibleName_.empty()) return accessibleName_;
  const std::string* caption = shownCaption();
  return caption != nullptr ? withoutAccessKey(*caption) : std::string();
}

// Sends the same change as setVisible, so the peer cannot tell from it which of the two flags
// moved; shownToUser() combines them.
void Control::setOutOfSight(bool outOfSight) {
  if (outOfSight == outOfSight_) return;
  outOfSight_ = outOfSight;
  notify(Change::Visible);
}

void Control::setCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  notify(Change::Cursor);
}

void Control::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  notify(Change::Color);
  // Controls that paint no background let this colour show through, so their text may now need
  // another shade.
  owner().backdropsChanged();
}

void Control::setTextColor(Color color) {
  if (color == textColor_) return;
  textColor_ = color;
  notify(Change::TextColor);
}

// Climbs until a control paints its own area: a flat button whose parents paint nothing gets the
// form's colour.
Color Control::backdrop() const {
  if (paintsBackground()) return color_;
  return parent_ != nullptr ? parent_->backdrop() : owner().color();
}

// Worked out at each call and not stored, so textColor() keeps the chosen colour.
Color Control::shownTextColor() const { return legibleOn(textColor_, backdrop()); }

void Control::setFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  notify(Change::Font);
}

}  // namespace lormika::ui
