#include "ui/qt/button_peers.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolButton>

#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {

QAbstractButton* makeButton(Button::Kind kind, QWidget* parent) {
  if (kind == Button::Kind::Push) return new QPushButton(parent);
  auto* flat = new QToolButton(parent);
  flat->setAutoRaise(true);
  flat->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Tab reaches it, a click leaves the focus where it was.
  flat->setFocusPolicy(Qt::TabFocus);
  return flat;
}

// The application's style, with the room between a check box's or radio
// button's mark and its caption that the platform the windows were laid
// out for leaves: Qt's styles leave more, and the longest captions would
// lose their last letters.
class MarkSpacingStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return kMarkSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  static constexpr int kMarkSpacing = 4;
};

QStyle* markSpacingStyle() {
  // One for the application, which owns it.
  static QPointer<MarkSpacingStyle> style;
  if (style.isNull()) {
    style = new MarkSpacingStyle;
    style->setParent(qApp);
  }
  return style;
}

void applyCaption(QAbstractButton& widget, const std::string& caption) {
  const QString text = toQString(caption);
  if (widget.text() != text) widget.setText(text);
}

}  // namespace

ButtonPeer::ButtonPeer(Button& button, QWidget* parent)
    : ControlPeer(button, {std::nullopt, QPalette::ButtonText}),
      button_(button),
      widget_(makeButton(button.kind(), parent)) {
  attach(widget_);
  applyCaption(*widget_, button_.caption());
  connect(widget_, &QAbstractButton::clicked, this, [this] { handle([this] { button_.click(); }); });
}

void ButtonPeer::changed(Change what) {
  if (what == Change::Caption)
    applyCaption(*widget_, button_.caption());
  else
    ControlPeer::changed(what);
}

CheckBoxPeer::CheckBoxPeer(CheckBox& box, QWidget* parent)
    : ControlPeer(box, {std::nullopt, QPalette::WindowText}), box_(box), widget_(new QCheckBox(parent)) {
  widget_->setStyle(markSpacingStyle());
  attach(widget_);
  applyCaption(*widget_, box_.caption());
  applyChecked();
  connect(widget_, &QCheckBox::clicked, this, [this](bool checked) {
    handle([this, checked] { box_.setChecked(checked); });
    applyChecked();
  });
}

void CheckBoxPeer::changed(Change what) {
  if (what == Change::Checked)
    applyChecked();
  else
    ControlPeer::changed(what);
}

void CheckBoxPeer::applyChecked() {
  if (widget_->isChecked() != box_.checked()) widget_->setChecked(box_.checked());
}

RadioButtonPeer::RadioButtonPeer(RadioButton& radio, QWidget* parent)
    : ControlPeer(radio, {std::nullopt, QPalette::WindowText}),
      radio_(radio),
      widget_(new QRadioButton(parent)) {
  // Exclusive as the model's group is, so that assistive technology calls
  // it a radio button and the arrow keys move within the group; the model
  // still decides every mark.
  widget_->setStyle(markSpacingStyle());
  attach(widget_);
  applyCaption(*widget_, radio_.caption());
  applyChecked();
  connect(widget_, &QRadioButton::clicked, this, [this] {
    handle([this] { radio_.setChecked(true); });
    applyChecked();
  });
}

void RadioButtonPeer::changed(Change what) {
  if (what == Change::Checked)
    applyChecked();
  else
    ControlPeer::changed(what);
}

void RadioButtonPeer::applyChecked() {
  if (widget_->isChecked() == radio_.checked()) return;
  // Qt keeps the one checked button of an exclusive group checked; the
  // model may leave none.
  widget_->setAutoExclusive(radio_.checked());
  widget_->setChecked(radio_.checked());
  widget_->setAutoExclusive(true);
}

}  // namespace lormika::ui::qt
