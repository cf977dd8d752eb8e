#include "ui/qt/rich_display_peer.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "ui/contrast.h"
#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {

// The colour the text was given, kept beside the one it is drawn in, so
// that a new background draws it afresh from what was chosen.
constexpr int kChosenColor = QTextFormat::UserProperty;

QTextCharFormat charFormat(Color color, const Font& font, Color background) {
  QTextCharFormat format;
  format.setForeground(toQColor(legibleOn(color, background)));
  format.setProperty(kChosenColor, static_cast<qulonglong>(color));
  format.setFont(toQFont(font), QTextCharFormat::FontPropertiesAll);
  return format;
}

QTextBlockFormat lineFormat() {
  QTextBlockFormat format;
  format.setAlignment(Qt::AlignHCenter);
  return format;
}

}  // namespace

RichDisplayPeer::RichDisplayPeer(RichDisplay& display, QWidget* parent)
    : ControlPeer(display, {QPalette::Base, std::nullopt}), display_(display), box_(new QTextEdit(parent)) {
  box_->setReadOnly(true);
  // A caret the arrow keys move, once Tab has brought the focus here: a
  // screen reader reads the dialogue line by line along it.
  box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box_->setUndoRedoEnabled(false);
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  attach(box_);
  for (const StyledLine& line : display_.lines()) appendLine(line);
  QScrollBar* bar = box_->verticalScrollBar();
  // The document lays itself out after an append; the range grows then.
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
    if (followEnd_) bar->setValue(bar->maximum());
  });
  connect(bar, &QScrollBar::actionTriggered, this,
          [this, bar] { followEnd_ = bar->sliderPosition() >= bar->maximum(); });
}

void RichDisplayPeer::changed(Change what) {
  switch (what) {
    case Change::LineAppended:
      appendLine(display_.lines().back());
      followEnd_ = true;
      scrollToEnd();
      break;
    case Change::LineRemoved:
      removeLine(display_.removedIndex());
      break;
    case Change::LinesCleared:
      box_->document()->clear();
      shown_ = 0;
      break;
    case Change::CurrentAttributes:
      applySelectionAttributes();
      break;
    case Change::Color:
      ControlPeer::changed(what);
      redrawTextColors();
      break;
    case Change::Scrolled:
      if (display_.lastScroll()) scroll(*display_.lastScroll());
      break;
    default:
      ControlPeer::changed(what);
  }
}

void RichDisplayPeer::appendLine(const StyledLine& line) {
  QTextCursor cursor(box_->document());
  cursor.movePosition(QTextCursor::End);
  const QTextCharFormat format = charFormat(line.color, line.font, display_.color());
  if (shown_ == 0) {
    cursor.setBlockFormat(lineFormat());
    cursor.setBlockCharFormat(format);
  } else {
    cursor.insertBlock(lineFormat(), format);
  }
  // A line break inside the text would split one line into two paragraphs.
  QString text = toQString(line.text);
  for (const QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
    text.replace(breakChar, u' ');
  cursor.insertText(text, format);
  ++shown_;
}

void RichDisplayPeer::removeLine(int index) {
  if (index < 0 || index >= shown_) return;
  QTextDocument* document = box_->document();
  if (shown_ == 1) {
    document->clear();
    shown_ = 0;
    return;
  }
  const QTextBlock block = document->findBlockByNumber(index);
  QTextCursor cursor(document);
  if (index + 1 < shown_) {
    // The paragraph with the break after it.
    cursor.setPosition(block.position());
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    // The last paragraph with the break before it.
    cursor.setPosition(block.previous().position() + block.previous().length() - 1);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
  --shown_;
}

void RichDisplayPeer::applySelectionAttributes() {
  QTextCursor selection = box_->textCursor();
  if (!selection.hasSelection()) return;
  selection.mergeCharFormat(charFormat(display_.currentColor(), display_.currentFont(), display_.color()));
}

void RichDisplayPeer::redrawTextColors() {
  // Gathered first: a format merged into the document may join fragments.
  struct Run {
    int from;
    int length;
    Color chosen;
  };
  std::vector<Run> runs;
  for (QTextBlock block = box_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const QVariant chosen = piece.charFormat().property(kChosenColor);
      if (chosen.isValid())
        runs.push_back({piece.position(), piece.length(), static_cast<Color>(chosen.toULongLong())});
    }
  }
  QTextCursor cursor(box_->document());
  for (const Run& run : runs) {
    QTextCharFormat drawn;
    drawn.setForeground(toQColor(legibleOn(run.chosen, display_.color())));
    cursor.setPosition(run.from);
    cursor.setPosition(run.from + run.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(drawn);
  }
}

void RichDisplayPeer::scroll(RichDisplay::Scroll step) {
  // With the keyboard in the display, the caret goes to either end as the
  // display's own keys would take it, so that a screen reader follows.
  if (box_->hasFocus() && (step == RichDisplay::Scroll::Top || step == RichDisplay::Scroll::Bottom)) {
    box_->moveCursor(step == RichDisplay::Scroll::Top ? QTextCursor::Start : QTextCursor::End);
    return;
  }
  QScrollBar* bar = box_->verticalScrollBar();
  switch (step) {
    case RichDisplay::Scroll::PageUp:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case RichDisplay::Scroll::PageDown:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case RichDisplay::Scroll::Top:
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case RichDisplay::Scroll::Bottom:
      bar->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
  }
}

void RichDisplayPeer::scrollToEnd() {
  QScrollBar* bar = box_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

}  // namespace lormika::ui::qt
