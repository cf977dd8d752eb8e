#include "ui/qt/edit_peers.h"

#include <algorithm>
#include <functional>

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QValidator>

#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {

// Refuses characters without a Windows-1251 form, and cuts typed or pasted
// text back to what fits: the limit, or the model's current length where
// the program wrote more.
class TypingLimit : public QValidator {
 public:
  TypingLimit(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int& position) const override {
    if (!representable(input)) return Invalid;
    if (edit_.maxLength() <= 0) return Acceptable;
    const qsizetype allowed = std::max<qsizetype>(edit_.maxLength(), static_cast<qsizetype>(edit_.text().size()));
    const qsizetype excess = input.size() - allowed;
    if (excess <= 0) return Acceptable;
    // What grew the text was inserted just before the cursor.
    if (excess > position) return Invalid;
    input.remove(position - excess, excess);
    position -= static_cast<int>(excess);
    return Acceptable;
  }

 private:
  const Edit& edit_;
};

}  // namespace

EditPeer::EditPeer(Edit& edit, QWidget* parent)
    : ControlPeer(edit, {QPalette::Base, QPalette::Text}), edit_(edit), line_(new QLineEdit(parent)) {
  line_->setFrame(true);
  line_->setValidator(new TypingLimit(edit_, line_));
  attach(line_);
  applyText();
  line_->setReadOnly(edit_.readOnly());
  connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const auto modelText = toModelText(text);
    if (!modelText || *modelText == edit_.text()) return;
    handle([&] { edit_.setText(*modelText); });
  });
}

void EditPeer::changed(Change what) {
  switch (what) {
    case Change::Text:
      applyText();
      break;
    case Change::ReadOnly:
      if (line_->isReadOnly() != edit_.readOnly()) line_->setReadOnly(edit_.readOnly());
      break;
    case Change::Focus:
      applyFocus();
      break;
    default:
      ControlPeer::changed(what);
  }
}

void EditPeer::applyText() {
  const QString text = toQString(edit_.text());
  if (line_->text() != text) line_->setText(text);
}

void EditPeer::applyFocus() {
  if (!line_->hasFocus() && line_->window()->isActiveWindow()) line_->setFocus(Qt::OtherFocusReason);
}

// A spin box whose text is the model's, which need not be a number: the
// arrows and the focus leaving are handed to the peer.
class SpinField : public QAbstractSpinBox {
 public:
  explicit SpinField(QWidget* parent) : QAbstractSpinBox(parent) { setKeyboardTracking(false); }

  QLineEdit* field() const { return lineEdit(); }

  std::function<void(int)> onStep;
  std::function<void()> onFocusLost;

  void stepBy(int steps) override {
    if (onStep) onStep(steps);
  }

  QValidator::State validate(QString& input, int&) const override {
    return representable(input) ? QValidator::Acceptable : QValidator::Invalid;
  }

 protected:
  StepEnabled stepEnabled() const override {
    return isReadOnly() || !isEnabled() ? StepNone : (StepUpEnabled | StepDownEnabled);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QAbstractSpinBox::focusOutEvent(event);
    if (onFocusLost) onFocusLost();
  }
};

SpinEditPeer::SpinEditPeer(SpinEdit& spin, QWidget* parent)
    : ControlPeer(spin, {QPalette::Base, QPalette::Text}), spin_(spin), field_(new SpinField(parent)) {
  attach(field_);
  applyText();
  field_->onStep = [this](int steps) {
    handle([&] { spin_.setValue(std::clamp(spin_.value() + steps, spin_.minValue(), spin_.maxValue())); });
  };
  field_->onFocusLost = [this] { handle([&] { spin_.focusLost(); }); };
  connect(field_->field(), &QLineEdit::textEdited, this, [this](const QString& text) {
    const auto modelText = toModelText(text);
    if (!modelText || *modelText == spin_.text()) return;
    handle([&] { spin_.setText(*modelText); });
  });
}

SpinEditPeer::~SpinEditPeer() {
  field_->onStep = nullptr;
  field_->onFocusLost = nullptr;
}

void SpinEditPeer::changed(Change what) {
  if (what == Change::Text)
    applyText();
  else
    ControlPeer::changed(what);
}

void SpinEditPeer::applyText() {
  const QString text = toQString(spin_.text());
  if (field_->field()->text() != text) field_->field()->setText(text);
}

ComboBoxPeer::ComboBoxPeer(ComboBox& combo, QWidget* parent)
    : ControlPeer(combo, {QPalette::Base, QPalette::Text}), combo_(combo), box_(new QComboBox(parent)) {
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
  // Without the completer the text stays as typed: it would complete "user"
  // to the item "User", and on leaving the box QComboBox would put the item
  // in place of the text, in the item's letter case.
  box_->setCompleter(nullptr);
  for (const std::string& item : combo_.items()) box_->addItem(toQString(item));
  attach(box_);
  applyText();
  connect(box_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    const auto modelText = toModelText(text);
    if (!modelText) {
      applyText();
      return;
    }
    if (*modelText == combo_.text()) return;
    handle([&] { combo_.setText(*modelText); });
  });
}

void ComboBoxPeer::changed(Change what) {
  if (what == Change::Text)
    applyText();
  else
    ControlPeer::changed(what);
}

void ComboBoxPeer::applyText() {
  const QString text = toQString(combo_.text());
  if (box_->currentText() != text) box_->setEditText(text);
}

}  // namespace lormika::ui::qt
