#pragma once
// TForm2, the editor dialog of Cpu\Cpu mode: the path of the external
// phrase file, whether its phrase is read on Enter or by timer, and the
// reading interval. The controls hold values being typed; the path, the
// read mode and the interval in force change when the user confirms them
// with "Хорошо" (or resets the settings), so a half-typed path never names
// the file the conversation reads and overwrites, and a conversation by
// timer never answers more often than once a second. "Отмена" puts the
// path and the read mode in force back into the controls. While the dialog
// is open the main window neither reads nor writes the phrase file. The
// dialog is created hidden; the main window opens it (TForm1::N38Click) and
// it gives the main window back when it closes, however it is closed.
//
// Every change of the path or of the interval clears the main window's
// defaults mark N13, except the changes that resetSettings() makes.

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/static_controls.h"

namespace lormika::chat {

class TForm1;

class TForm2 : public ui::Form {
 public:
  TForm2(ui::Application& application, TForm1& main);

  TForm1& Form1;

  ui::GroupBox GroupBox1;
  // The external phrase file: absolute, or relative to the working folder.
  ui::Edit Edit1;
  ui::GroupBox GroupBox2;
  ui::RadioButton RB1;  // read on Enter
  ui::RadioButton RB2;  // read by timer
  // Seconds while the user types; "Хорошо" turns it into milliseconds and
  // puts that in force.
  ui::SpinEdit SpinEdit1;
  ui::Label Label1;
  ui::Button Button1;
  ui::Button Button2;

  void RB1Click();
  void RB2Click();
  void Edit1Change();
  void SpinEdit1Change();
  // "Хорошо": the path and the read mode in force, the interval value from
  // seconds to milliseconds and in force, then close.
  void Button1Click();
  // "Отмена": the controls of the path and the read mode back to those in
  // force, then close.
  void Button2Click();

  // The path the dialog starts with (external_file.h).
  const std::string& initialFile() const { return initialFile_; }

  // The settings of the reset command: the initial path and the interval
  // value of one second (1000), in force at once. The defaults mark stays as
  // it is.
  void resetSettings();

  // The external phrase file in force: absolute, or relative to the working
  // folder.
  const std::string& externalFile() const { return externalFile_; }
  // True when the phrase is read by timer, false when on Enter.
  bool readsByTimer() const { return readsByTimer_; }

  // The interval in milliseconds at which T6 reads the file by timer: one
  // second until the user confirms another.
  int readingInterval() const { return readingInterval_; }

 private:
  void putExternalFileInForce(const std::string& path);

  bool resetting_ = false;
  std::string initialFile_;
  std::string externalFile_;
  bool readsByTimer_ = false;
  int readingInterval_;
};

}  // namespace lormika::chat
