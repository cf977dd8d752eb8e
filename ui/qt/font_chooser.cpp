/*
 * Builds a dialog from a font and size limits, runs it modally and reads the result back from its
 * widgets. The spin box holds the size that counts; the list beside it is a shortcut, and signals
 * in both directions keep the two in step. The result starts as a copy of the initial font, so
 * whatever the dialog does not show passes through unchanged.
 */
#include "ui/qt/font_chooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/conversions.h"
#include "ui/qt/window_placement.h"

namespace lormika::ui::qt {

namespace {

constexpr int kCommonSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The sizes that may be typed where a limit is 0 (any): those of Qt's own
// font dialog.
constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 512;

struct StyleChoice {
  const char16_t* caption;
  bool bold;
  bool italic;
};
// The order is fixed: a row's index is 1 for bold plus 2 for italic, so bold italic is row 3. The
// constructor selects by that sum and chosen reads the row back.
constexpr StyleChoice kStyles[] = {{u"Обычный", false, false},
                                   {u"Полужирный", true, false},
                                   {u"Курсив", false, true},
                                   {u"Полужирный курсив", true, true}};

class FontChooser : public QDialog {
 public:
  FontChooser(QWidget* parent, const Font& initial, const FontLimits& limits)
      : QDialog(parent), initial_(initial) {
    setWindowTitle(QStringLiteral("Шрифт"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Шрифт:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Начертание:"), this), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Размер:"), this), 0, 2);

    family_ = new QFontComboBox(this);
    // Set before the signal is connected, so showing the initial family does not count as a choice
    // by the user.
    family_->setCurrentFont(toQFont(initial));
    layout->addWidget(family_, 1, 0, Qt::AlignTop);
    // A family this machine lacks shows as its substitute; the name given is
    // kept unless the user picks another.
    connect(family_, &QFontComboBox::currentFontChanged, this, [this] { familyChosen_ = true; });

    style_ = new QListWidget(this);
    for (const StyleChoice& choice : kStyles) style_->addItem(QString::fromUtf16(choice.caption));
    style_->setCurrentRow((initial.style.bold ? 1 : 0) + (initial.style.italic ? 2 : 0));
    style_->setFixedSize(150, 120);
    layout->addWidget(style_, 1, 1);

    // The size may be typed, any whole size the limits allow; the list
    // offers the common ones.
    size_ = new QSpinBox(this);
    size_->setRange(limits.minSize > 0 ? limits.minSize : kSmallestSize,
                    limits.maxSize > 0 ? limits.maxSize : kLargestSize);
    // The range must come first, because the spin box clamps the value to it: size 30 with a
    // maxSize of 24 shows, and returns, 24.
    size_->setValue(initial.size);
    sizes_ = new QListWidget(this);
    for (const int size : offeredSizes(limits)) sizes_->addItem(QString::number(size));
    showInList(size_->value());
    // Clearing the selection sends an empty text, which must be skipped: read as 0, it would push
    // the spin box to its minimum. So a typed 13 that the list lacks stays 13.
    connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& size) {
      if (!size.isEmpty()) size_->setValue(size.toInt());
    });
    // The two connections do not loop: picking 12 sets the spin box, which selects 12 again, and
    // an unchanged row sends no signal.
    connect(size_, &QSpinBox::valueChanged, this, [this](int size) { showInList(size); });
    auto* sizeColumn = new QVBoxLayout;
    sizeColumn->addWidget(size_);
    sizeColumn->addWidget(sizes_);
    size_->setFixedWidth(60);
    sizes_->setFixedSize(60, 94);
    layout->addLayout(sizeColumn, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 3);
  }

  Font chosen() const {
    Font font = initial_;
    if (familyChosen_) {
      // A family name that Windows-1251 cannot hold leaves the initial name in place.
      if (auto name = toModelText(family_->currentFont().family())) font.name = *name;
    }
    // With no row selected currentRow is -1, which is taken as the regular style.
    const StyleChoice& style = kStyles[std::max(0, style_->currentRow())];
    font.style.bold = style.bold;
    font.style.italic = style.italic;
    font.size = size_->value();
    return font;
  }

 private:
  // Marks the size in the list, or nothing when the list lacks it.
  void showInList(int size) {
    // An exact match keeps size 1 from marking 10 or 11.
    const QList<QListWidgetItem*> found = sizes_->findItems(QString::number(size), Qt::MatchExactly);
    if (found.isEmpty())
      sizes_->setCurrentRow(-1);
    else
      sizes_->setCurrentItem(found.front());
  }

  Font initial_;
  // Once set it stays set, even if the user returns to the family first shown.
  bool familyChosen_ = false;
  QFontComboBox* family_;
  QListWidget* style_;
  QSpinBox* size_;
  QListWidget* sizes_;
};

}  // namespace

std::vector<int> offeredSizes(const FontLimits& limits) {
  std::vector<int> sizes;
  // Limits of 8 and 12 give 8, 9, 10, 11, 12; a minimum above the maximum gives an empty list.
  if (limits.minSize > 0 && limits.maxSize > 0) {
    for (int size = limits.minSize; size <= limits.maxSize; ++size) sizes.push_back(size);
    return sizes;
  }
  for (const int size : kCommonSizes) {
    // With only a minimum of 20, the list runs from 20 to 72 in the common steps.
    if (limits.minSize > 0 && size < limits.minSize) continue;
    if (limits.maxSize > 0 && size > limits.maxSize) continue;
    sizes.push_back(size);
  }
  return sizes;
}

std::optional<Font> chooseFontModal(QWidget* parent, const Font& initial, const FontLimits& limits) {
  FontChooser chooser(parent, initial, limits);
  centreOverOwner(chooser, parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog is closed but still exists here, so its widgets can be read.
  return chooser.chosen();
}

}  // namespace lormika::ui::qt
