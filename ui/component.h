#pragma once
// The base of every part of a window: a named component owned by a form, and
// a control, which also has a place on the screen and an enabled state.
// Components register with their form in construction order, which is the
// order the Qt layer builds widgets in.

#include <string>

#include "ui/peer.h"
#include "ui/types.h"

namespace lormika::ui {

class Form;
class Application;

class Component {
 public:
  // REQUIRES: `owner` outlives the component.
  Component(Form& owner, std::string name);
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  Form& owner() const { return owner_; }
  Application& application() const;

  Peer* peer() const { return peer_; }
  void setPeer(Peer* peer) { peer_ = peer; }

 protected:
  void notify(Change what) {
    if (peer_ != nullptr) peer_->changed(what);
  }

 private:
  Form& owner_;
  std::string name_;
  Peer* peer_ = nullptr;
};

class Control : public Component {
 public:
  // `parent` is the control this one is placed in; nullptr for the form's
  // client area.
  Control(Form& owner, std::string name, Control* parent = nullptr);

  Control* parent() const { return parent_; }

  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& bounds);
  void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void setWidth(int width) { setBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
  void setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  const std::string& hint() const { return hint_; }
  void setHint(std::string hint);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor cursor);

  // What assistive technology (a screen reader) says for the control: its
  // name, and a description where the name alone does not say enough. A
  // control with a caption is named by its caption unless it has a name
  // of its own.
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name);
  const std::string& accessibleDescription() const { return accessibleDescription_; }
  void setAccessibleDescription(std::string description);
  // The name said for the control: its own, or else its caption without
  // the access-key mark; empty when it has neither.
  std::string spokenName() const;

  // A control kept out of sight still works (Enter clicks a default button
  // kept so) but is neither drawn nor offered to the keyboard or to
  // assistive technology.
  bool outOfSight() const { return outOfSight_; }
  void setOutOfSight(bool outOfSight);
  // Visible and not kept out of sight: a user can see it, a screen reader
  // reach it.
  bool shownToUser() const { return visible_ && !outOfSight_; }

  Color color() const { return color_; }
  void setColor(Color color);
  Color textColor() const { return textColor_; }
  void setTextColor(Color color);
  const Font& font() const { return font_; }
  void setFont(const Font& font);

  // The colour behind the control's text: its own colour where it paints
  // its background, otherwise that of what it lies on, up to the form.
  Color backdrop() const;
  // The text colour as drawn: textColor(), or black or white where that
  // would not stand out from backdrop() (ui/contrast.h).
  Color shownTextColor() const;
  // A colour behind the control's text changed: its peer draws the text
  // afresh. The form calls it for every control at each colour change.
  void backdropChanged() { notify(Change::TextColor); }

 protected:
  // True for the kinds that fill their own area with color(): fields,
  // lists, the display, the status bar.
  virtual bool paintsBackground() const { return false; }
  // The caption the control shows, if it has one.
  virtual const std::string* shownCaption() const { return nullptr; }

 private:
  Control* parent_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool outOfSight_ = false;
  std::string hint_;
  std::string accessibleName_;
  std::string accessibleDescription_;
  Cursor cursor_ = Cursor::Default;
  Color color_ = kSilver;
  Color textColor_ = kBlack;
  Font font_;
};

}  // namespace lormika::ui
