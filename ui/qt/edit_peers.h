#pragma once
// Peers of the text fields: the one-line edit, the spin edit and the
// editable combo box. What the user types reaches the model as the field's
// userEdit, inside the application's dispatch, and the model's typing rules
// decide what the widget keeps; a model text that already matches the
// widget is not written back.

#include <QComboBox>
#include <QLineEdit>

#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/qt/control_peer.h"

namespace lormika::ui::qt {

class SpinField;

class EditPeer : public ControlPeer {
 public:
  EditPeer(Edit& edit, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyText();
  void applyFocus();

  Edit& edit_;
  QLineEdit* line_;
};

class SpinEditPeer : public ControlPeer {
 public:
  SpinEditPeer(SpinEdit& spin, QWidget* parent);
  ~SpinEditPeer() override;
  void changed(Change what) override;

 private:
  void applyText();

  SpinEdit& spin_;
  SpinField* field_;
};

class ComboBoxPeer : public ControlPeer {
 public:
  ComboBoxPeer(ComboBox& combo, QWidget* parent);
  void changed(Change what) override;

 private:
  void applyText();
  void applyAccessible();

  ComboBox& combo_;
  QComboBox* box_;
};

}  // namespace lormika::ui::qt
