#include "ui/qt/edit_peers.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/qt/conversions.h"
#include "ui/qt/form_window.h"

namespace lormika::ui::qt {

namespace {

// Hands each change of the line to the model's typing rules before the line
// takes it: a refused change is undone, a cut one shown as cut.
class TypingRules : public QValidator {
 public:
  TypingRules(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int& position) const override {
    auto cursor = static_cast<std::size_t>(position);
    const std::optional<std::string> fitted = edit_.fitUserText(input.toStdString(), cursor);
    if (!fitted) return Invalid;
    // Each character of the code page is one UTF-16 unit: a shorter text
    // was cut. The line checks a text more than once; the cut is kept for
    // the edit that follows, and a key whose cut leaves the text as it was
    // makes no edit.
    if (fitted->size() != static_cast<std::size_t>(input.size())) {
      input = toQString(*fitted);
      position = static_cast<int>(cursor);
      if (*fitted != edit_.text()) cut_ = true;
    }
    return Acceptable;
  }

  // True when the edit being taken was cut to fit; asking clears it.
  bool takeCut() const { return std::exchange(cut_, false); }

 private:
  const Edit& edit_;
  mutable bool cut_ = false;
};

}  // namespace

EditPeer::EditPeer(Edit& edit, QWidget* parent)
    : ControlPeer(edit, {QPalette::Base, QPalette::Text}), edit_(edit), line_(new QLineEdit(parent)) {
  line_->setFrame(true);
  auto* rules = new TypingRules(edit_, line_);
  line_->setValidator(rules);
  attach(line_);
  applyText();
  line_->setReadOnly(edit_.readOnly());
  connect(line_, &QLineEdit::textEdited, this, [this, rules](const QString& text) {
    handle([&] {
      edit_.userEdit(text.toStdString());
      if (rules->takeCut()) edit_.userEditCut();
    });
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
  if (line_->hasFocus() || !line_->window()->isActiveWindow()) return;
  // A user who tabbed to another control keeps the focus there: the
  // keyboard alone must reach every control of a window that asks for the
  // focus on every tick.
  const auto* window = dynamic_cast<const FormWindow*>(line_->window());
  if (window != nullptr && window->focusMovedByKeyboard()) return;
  line_->setFocus(Qt::OtherFocusReason);
}

// A spin box whose text is the model's, which need not be a number: the
// arrows, the focus leaving and the check of typed text are handed to the
// peer.
class SpinField : public QAbstractSpinBox {
 public:
  explicit SpinField(QWidget* parent) : QAbstractSpinBox(parent) { setKeyboardTracking(false); }

  QLineEdit* field() const { return lineEdit(); }

  std::function<void(int)> onStep;
  std::function<void()> onFocusLost;

  void stepBy(int steps) override {
    if (onStep) onStep(steps);
  }

  // Set by the peer: the model's typing rule.
  std::function<bool(const QString&)> takes;

  QValidator::State validate(QString& input, int&) const override {
    return !takes || takes(input) ? QValidator::Acceptable : QValidator::Invalid;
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
  field_->onStep = [this](int steps) { handle([&] { spin_.step(steps); }); };
  field_->onFocusLost = [this] { handle([&] { spin_.focusLost(); }); };
  field_->takes = [this](const QString& text) { return spin_.fitUserText(text.toStdString()).has_value(); };
  connect(field_->field(), &QLineEdit::textEdited, this,
          [this](const QString& text) { handle([&] { spin_.userEdit(text.toStdString()); }); });
}

SpinEditPeer::~SpinEditPeer() {
  field_->onStep = nullptr;
  field_->onFocusLost = nullptr;
  field_->takes = nullptr;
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
  applyAccessible();
  connect(box_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    handle([&] {
      if (combo_.userEdit(text.toStdString()) == UserEdit::Refused) applyText();
    });
  });
}

void ComboBoxPeer::changed(Change what) {
  if (what == Change::Text) {
    applyText();
    return;
  }
  ControlPeer::changed(what);
  if (what == Change::Accessible) applyAccessible();
}

void ComboBoxPeer::applyAccessible() {
  // Qt on Linux names a combo box by its text and leaves its label to a
  // labelling widget, which these windows lack: the name goes to the text
  // field inside, and to the box as its description.
  const QString name = toQString(combo_.accessibleName());
  box_->lineEdit()->setAccessibleName(name);
  if (combo_.accessibleDescription().empty()) box_->setAccessibleDescription(name);
}

void ComboBoxPeer::applyText() {
  const QString text = toQString(combo_.text());
  if (box_->currentText() != text) box_->setEditText(text);
}

}  // namespace lormika::ui::qt
