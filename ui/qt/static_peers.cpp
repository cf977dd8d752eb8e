/*
 * Builds a Qt widget for each display-only control, hands it to attach and fills it from the
 * model. Later the model reports a change through changed(): where a peer overrides it, the peer
 * copies its own content anew and leaves other kinds of change to ControlPeer. Text is compared
 * with what the widget shows before it is set. The status bar also watches its parent widget,
 * because its place and the width of its last panel follow the parent's size and not only the
 * model.
 */
#include "ui/qt/static_peers.h"

#include <QEvent>
#include <QPixmap>
#include <algorithm>

#include "ui/qt/accessible_roles.h"
#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

PanelPeer::PanelPeer(Panel& panel, QWidget* parent) : ControlPeer(panel) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAccessibleRole(*frame, QAccessible::Pane);
  attach(frame);
}

GroupBoxPeer::GroupBoxPeer(GroupBox& group, QWidget* parent)
    : ControlPeer(group, {std::nullopt, QPalette::WindowText}) {
  attach(new QGroupBox(toQString(group.caption()), parent));
}

LabelPeer::LabelPeer(Label& label, QWidget* parent)
    : ControlPeer(label, {std::nullopt, QPalette::WindowText}), label_(label), text_(new QLabel(parent)) {
  // Plain text is forced because QLabel would otherwise guess the format and could read a caption
  // with tags as rich text.
  text_->setTextFormat(Qt::PlainText);
  text_->setAlignment(label_.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  text_->setWordWrap(label_.wordWrap);
  attach(text_);
  applyCaption();
}

void LabelPeer::changed(Change what) {
  if (what == Change::Caption)
    applyCaption();
  else
    ControlPeer::changed(what);
}

void LabelPeer::applyCaption() {
  const QString text = toQString(label_.caption());
  if (text_->text() != text) text_->setText(text);
}

ImagePeer::ImagePeer(Image& image, QWidget* parent)
    : ControlPeer(image), image_(image), picture_(new QLabel(parent)) {
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  attach(picture_);
  applyPicture();
}

void ImagePeer::changed(Change what) {
  if (what == Change::Picture)
    applyPicture();
  else
    ControlPeer::changed(what);
}

void ImagePeer::applyPicture() {
  QPixmap pixmap;
  const std::string& bytes = image_.picture();
  if (!bytes.empty())
    pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
  // With no bytes, or bytes that cannot be decoded, the pixmap is still null, so the old picture
  // goes and nothing is shown.
  picture_->setPixmap(pixmap);
}

MemoPeer::MemoPeer(Memo& memo, QWidget* parent)
    : ControlPeer(memo, {QPalette::Base, QPalette::Text}), memo_(memo), box_(new QPlainTextEdit(parent)) {
  box_->setReadOnly(true);
  box_->setLineWrapMode(QPlainTextEdit::NoWrap);
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  attach(box_);
  applyLines();
}

void MemoPeer::changed(Change what) {
  if (what == Change::Text)
    applyLines();
  else
    ControlPeer::changed(what);
}

void MemoPeer::applyLines() {
  QStringList lines;
  for (const std::string& line : memo_.lines()) lines.push_back(toQString(line));
  const QString text = lines.join(u'\n');
  // Setting the text resets the cursor and the scroll position, so a report that changes nothing
  // must not reach setPlainText.
  if (box_->toPlainText() != text) box_->setPlainText(text);
}

StatusBarPeer::StatusBarPeer(StatusBar& bar, QWidget* parent)
    : ControlPeer(bar, {QPalette::Window, QPalette::WindowText}), bar_(bar), row_(new QFrame(parent)) {
  // The bar paints its own background: on the window's colour its text
  // could be lost, black on black.
  row_->setAutoFillBackground(true);
  setAccessibleRole(*row_, QAccessible::StatusBar);
  // The number of labels made so far is also the index of the next panel, so its description is
  // read before the label is pushed. Labels are made only here; the later steps go by their
  // number.
  while (panels_.size() < bar_.panels().size()) {
    auto* label = new QLabel(row_);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(2);
    label->setAccessibleDescription(toQString(bar_.panels()[panels_.size()].description));
    panels_.push_back(label);
  }
  attach(row_);
  parent->installEventFilter(this);
  placeAlongBottom();
  applyTexts();
}

void StatusBarPeer::changed(Change what) {
  if (what == Change::Text) {
    applyTexts();
    return;
  }
  ControlPeer::changed(what);
  // Comes after the base class has handled the change, so that the place along the bottom is the
  // one that stays. A new font moves no edge of the bar but changes the widths the texts need.
  if (what == Change::Geometry) placeAlongBottom();
  if (what == Change::Geometry || what == Change::Font) placePanels();
}

bool StatusBarPeer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == row_->parentWidget() && event->type() == QEvent::Resize) {
    placeAlongBottom();
    placePanels();
  }
  // The resize is only observed: returning false lets the parent handle it as usual.
  return false;
}

void StatusBarPeer::placeAlongBottom() {
  const QWidget* parent = row_->parentWidget();
  const int height = bar_.bounds().height;
  // Only the height comes from the model. In a parent of 800 by 600 a bar 20 high is placed at 0,
  // 580 and is 800 wide.
  const QRect place(0, parent->height() - height, parent->width(), height);
  if (row_->geometry() != place) row_->setGeometry(place);
}

void StatusBarPeer::applyTexts() {
  for (size_t i = 0; i < panels_.size(); ++i) {
    const QString text = toQString(bar_.panelText(static_cast<int>(i)));
    if (panels_[i]->text() != text) panels_[i]->setText(text);
  }
  placePanels();
}

void StatusBarPeer::placePanels() {
  // Each panel is drawn kPanelGap narrower and lower than its share, leaving
  // a gap before the next and above.
  constexpr int kPanelGap = 2;
  std::vector<int> needed;
  // The gap is added here because it is taken off again when the panel is drawn; without it a text
  // would lack those pixels.
  for (const QLabel* panel : panels_) needed.push_back(panel->sizeHint().width() + kPanelGap);
  const std::vector<int> widths = bar_.shownWidths(needed);
  int left = 0;
  for (size_t i = 0; i < panels_.size(); ++i) {
    // The last panel takes what is left of the row, but never less than its share. With shares of
    // 100 and 200 in a row 800 wide, the first is drawn 98 wide at 0 and the second 698 wide at
    // 100.
    const int width = i + 1 < panels_.size() ? widths[i] : std::max(widths[i], row_->width() - left);
    const QRect place(left, kPanelGap, width - kPanelGap, bar_.bounds().height - kPanelGap);
    if (panels_[i]->geometry() != place) panels_[i]->setGeometry(place);
    left += widths[i];
  }
}

}  // namespace lormika::ui::qt
