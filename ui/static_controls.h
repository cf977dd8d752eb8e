#pragma once
// Controls that only show something: panels and group boxes that hold other
// controls, labels, pictures and read-only text boxes.

#include <string>
#include <vector>

#include "ui/component.h"

namespace lormika::ui {

class Panel : public Control {
 public:
  using Control::Control;
};

class GroupBox : public Control {
 public:
  GroupBox(Form& owner, std::string name, Control* parent, std::string caption);
  const std::string& caption() const { return caption_; }

 protected:
  const std::string* shownCaption() const override { return &caption_; }

 private:
  std::string caption_;
};

class Label : public Control {
 public:
  Label(Form& owner, std::string name, Control* parent, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool centred = false;
  bool wordWrap = false;

 protected:
  const std::string* shownCaption() const override { return &caption_; }

 private:
  std::string caption_;
};

// A picture from a file; the model keeps the file's bytes and the Qt layer
// decodes them.
class Image : public Control {
 public:
  using Control::Control;
  const std::string& picture() const { return picture_; }
  void setPicture(std::string bytes);

 private:
  std::string picture_;
};

// A read-only text box of lines.
class Memo : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& lines() const { return lines_; }
  void setLines(std::vector<std::string> lines);

 protected:
  bool paintsBackground() const override { return true; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace lormika::ui
