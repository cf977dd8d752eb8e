#include "chat/editor_dialog.h"

#include <algorithm>
#include <limits>

#include "base/cp1251_literal.h"
#include "chat/external_file.h"
#include "chat/main_window.h"

namespace lormika::chat {

namespace {

constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 36000;
constexpr int kResetInterval = 1000;
// Milliseconds: a conversation by timer that answered more often would
// flood both sides.
constexpr int kLeastReadingInterval = 1000;

}  // namespace

TForm2::TForm2(ui::Application& application, TForm1& main)
    : Form(application, "Form2", "Редактор"_cp1251),
      Form1(main),
      GroupBox1(*this, "GroupBox1", nullptr, "Путь файла для внешнего ввода-вывода:"_cp1251),
      Edit1(*this, "Edit1", &GroupBox1),
      GroupBox2(*this, "GroupBox2", nullptr, "Считывание фразы из файла:"_cp1251),
      RB1(*this, "RB1", &GroupBox2, "По нажатию клавиши [ENTER]"_cp1251),
      RB2(*this, "RB2", &GroupBox2, "По таймеру  каждые:"_cp1251),
      SpinEdit1(*this, "SpinEdit1", &GroupBox2, kMinInterval, kMaxInterval),
      Label1(*this, "Label1", &GroupBox2, "сек."_cp1251),
      Button1(*this, "Button1", nullptr, ui::Button::Kind::Push, "Хорошо"_cp1251),
      Button2(*this, "Button2", nullptr, ui::Button::Kind::Push, "Отмена"_cp1251),
      initialFile_(initialExternalFile(application.platform())),
      readingInterval_(kLeastReadingInterval) {
  hasSystemMenu = false;
  hasMinimizeBox = false;
  closesOnEscape = true;
  setClientSize(305, 185);
  centre();

  GroupBox1.setBounds({8, 4, 289, 50});
  Edit1.setBounds({10, 19, 269, 21});
  GroupBox2.setBounds({8, 60, 289, 82});
  RB1.setBounds({10, 20, 269, 17});
  RB2.setBounds({10, 48, 130, 17});
  SpinEdit1.setBounds({142, 45, 81, 22});
  Label1.setBounds({229, 49, 40, 13});
  Button1.setBounds({62, 151, 85, 25});
  Button2.setBounds({158, 151, 85, 25});
  for (ui::Button* button : {&Button1, &Button2}) button->setCursor(ui::Cursor::HandPoint);
  Edit1.setAccessibleName("Путь файла для внешнего ввода-вывода"_cp1251);
  SpinEdit1.setAccessibleName("Интервал считывания, секунд"_cp1251);
  SpinEdit1.setAccessibleDescription("Действует после кнопки «Хорошо»"_cp1251);
  Button1.setAccessibleDescription("Принять интервал и закрыть окно"_cp1251);
  Button2.setAccessibleDescription("Закрыть окно, Esc"_cp1251);

  // The initial settings, set before the handlers are connected: they are
  // the defaults and leave the mark on.
  externalFile_ = initialFile_;
  Edit1.setText(externalFile_);
  RB1.setChecked(true);
  SpinEdit1.setValue(1);
  SpinEdit1.setEnabled(false);

  RB1.onClick = [this] { RB1Click(); };
  RB2.onClick = [this] { RB2Click(); };
  Edit1.onChange = [this] { Edit1Change(); };
  SpinEdit1.onChange = [this] { SpinEdit1Change(); };
  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  // Closed by the window system: give the main window back as "Отмена" does.
  onSystemClose = [this] { Button2Click(); };
}

void TForm2::RB1Click() { SpinEdit1.setEnabled(false); }

void TForm2::RB2Click() { SpinEdit1.setEnabled(true); }

void TForm2::Edit1Change() {
  if (!resetting_) Form1.clearDefaultsMark();
}

void TForm2::SpinEdit1Change() {
  if (!resetting_) Form1.clearDefaultsMark();
}

void TForm2::Button1Click() {
  // Leaving the field for the button brings the value into range first; a
  // value set past that must still not overflow.
  const long long milliseconds = static_cast<long long>(SpinEdit1.value()) * 1000;
  SpinEdit1.setValue(static_cast<int>(
      std::clamp<long long>(milliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  readingInterval_ = std::max(SpinEdit1.value(), kLeastReadingInterval);
  readsByTimer_ = RB2.checked();
  putExternalFileInForce(Edit1.text());
  Form1.closeSecondary(*this);
}

void TForm2::Button2Click() {
  // Taking the typed path back is no change of the user's: the mark stays.
  resetting_ = true;
  Edit1.setText(externalFile_);
  resetting_ = false;
  (readsByTimer_ ? RB2 : RB1).setChecked(true);
  SpinEdit1.setEnabled(readsByTimer_);
  Form1.closeSecondary(*this);
}

void TForm2::putExternalFileInForce(const std::string& path) {
  if (path == externalFile_) return;
  externalFile_ = path;
  Form1.externalFileNameChanged();
}

void TForm2::resetSettings() {
  resetting_ = true;
  Edit1.setText(initialFile_);
  putExternalFileInForce(Edit1.text());
  SpinEdit1.setValue(kResetInterval);
  readingInterval_ = kResetInterval;
  resetting_ = false;
}

}  // namespace lormika::chat
