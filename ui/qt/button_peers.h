#pragma once
// Peers of the clickable controls. A click offered by the widget (only an
// enabled one offers it) runs the control's click in the application's
// dispatch; the check marks are then read back from the model, which alone
// decides them.

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

#include "ui/button.h"
#include "ui/qt/control_peer.h"

namespace lormika::ui::qt {

// A push button, or for the flat kind a tool button that shows its frame
// only under the mouse and takes the focus from Tab alone, never from a
// click.
class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(Button& button, QWidget* parent);
  void changed(Change what) override;

 private:
  Button& button_;
  QAbstractButton* widget_;
};

class CheckBoxPeer : public ControlPeer {
 public:
  CheckBoxPeer(CheckBox& box, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyChecked();

  CheckBox& box_;
  QCheckBox* widget_;
};

class RadioButtonPeer : public ControlPeer {
 public:
  RadioButtonPeer(RadioButton& radio, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyChecked();

  RadioButton& radio_;
  QRadioButton* widget_;
};

}  // namespace lormika::ui::qt
