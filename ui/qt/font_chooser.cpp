#include "ui/qt/font_chooser.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/qt/conversions.h"

namespace lormika::ui::qt {

namespace {

constexpr int kCommonSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct StyleChoice {
  const char16_t* caption;
  bool bold;
  bool italic;
};
constexpr StyleChoice kStyles[] = {
    {u"Обычный", false, false}, {u"Полужирный", true, false}, {u"Курсив", false, true}, {u"Полужирный курсив", true, true}};

class FontChooser : public QDialog {
 public:
  FontChooser(QWidget* parent, const Font& initial, const FontLimits& limits)
      : QDialog(parent), initial_(initial), sizes_(offeredSizes(limits)) {
    setWindowTitle(QStringLiteral("Шрифт"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Шрифт:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Начертание:"), this), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Размер:"), this), 0, 2);

    family_ = new QFontComboBox(this);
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

    size_ = new QListWidget(this);
    for (const int size : sizes_) size_->addItem(QString::number(size));
    const auto nearest = std::lower_bound(sizes_.begin(), sizes_.end(), initial.size);
    size_->setCurrentRow(nearest == sizes_.end() ? static_cast<int>(sizes_.size()) - 1
                                                 : static_cast<int>(nearest - sizes_.begin()));
    size_->setFixedSize(60, 120);
    layout->addWidget(size_, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 3);
  }

  Font chosen() const {
    Font font = initial_;
    if (familyChosen_) {
      if (auto name = toModelText(family_->currentFont().family())) font.name = *name;
    }
    const StyleChoice& style = kStyles[std::max(0, style_->currentRow())];
    font.style.bold = style.bold;
    font.style.italic = style.italic;
    if (size_->currentRow() >= 0) font.size = sizes_[static_cast<size_t>(size_->currentRow())];
    return font;
  }

 private:
  Font initial_;
  std::vector<int> sizes_;
  bool familyChosen_ = false;
  QFontComboBox* family_;
  QListWidget* style_;
  QListWidget* size_;
};

}  // namespace

std::vector<int> offeredSizes(const FontLimits& limits) {
  std::vector<int> sizes;
  if (limits.minSize > 0 && limits.maxSize > 0) {
    for (int size = limits.minSize; size <= limits.maxSize; ++size) sizes.push_back(size);
    return sizes;
  }
  for (const int size : kCommonSizes) {
    if (limits.minSize > 0 && size < limits.minSize) continue;
    if (limits.maxSize > 0 && size > limits.maxSize) continue;
    sizes.push_back(size);
  }
  return sizes;
}

std::optional<Font> chooseFontModal(QWidget* parent, const Font& initial, const FontLimits& limits) {
  FontChooser chooser(parent, initial, limits);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.chosen();
}

}  // namespace lormika::ui::qt
