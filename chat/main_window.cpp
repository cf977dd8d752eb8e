/*
 * Builds the chat window, connects its events and runs the steps the other handlers lean on:
 * start-up, the load of the knowledge base, the poll of the buttons and the output of lines. The
 * constructor sets up and connects the controls; onCreate then restores the kept choices and runs
 * FormCreate, T3 loads the base once, and T1 keeps the buttons in step with the input line and the
 * display. What the program says passes through utter, which shows, logs and speaks the same text.
 * Secondary windows open and close through a pair of methods that stop and restart the poll.
 */
#include "chat/main_window.h"

#include "base/cp1251_literal.h"
#include "chat/answer_markup.h"
#include "chat/full_screen_layout.h"
#include "chat/knowledge.h"
#include "chat/program_files.h"
#include "chat/service_choices.h"
#include "chat/texts.h"
#include "chat/word_lists.h"
#include "config/config_layout.h"

namespace lormika::chat {

namespace {

using ui::Button;
using ui::Shortcut;

}  // namespace

// C++ builds the members in the order the header declares them, whatever the order here, so a
// parent such as N17 must stay declared above N18 to N20, which take its address. For a timer the
// number is its interval in milliseconds and the flag says whether it runs from the start: T2
// ticks each second at once, while T9 waits to be switched on.
TForm1::TForm1(ui::Application& application)
    : Form(application, "Form1", "-=ЛОРМИКА=- [v2.45.]"_cp1251),
      TabControl1(*this, "TabControl1"),
      RE1(*this, "RE1", &TabControl1),
      TabControl2(*this, "TabControl2"),
      Input(*this, "Input", &TabControl2),
      Cancel(*this, "Cancel", &TabControl2, Button::Kind::Flat, "<"),
      EnRus(*this, "EnRus", &TabControl2, Button::Kind::Flat, "E/R"),
      Speak(*this, "Speak", &TabControl2, Button::Kind::Flat, "Сказать"_cp1251),
      Talk(*this, "Talk", &TabControl2, Button::Kind::Push, "<ENTER> (Для кнопки сказать)"_cp1251),
      SB1(*this, "SB1", nullptr,
          {{"", 130, "Загрузка базы и подсказка Speed Word"_cp1251},
           {"", 322, "Что известно программе"_cp1251},
           {"Режим Cpu\\User"_cp1251, 50, "Режим диалога"_cp1251}}),
      ColorDialog1(*this, "ColorDialog1"),
      ColorDialog2(*this, "ColorDialog2"),
      ColorDialog3(*this, "ColorDialog3"),
      FontDialog1(*this, "FontDialog1"),
      FontDialog2(*this, "FontDialog2"),
      FontDialog3(*this, "FontDialog3"),
      T1(*this, "T1", 1, true),
      T2(*this, "T2", 1000, true),
      T3(*this, "T3", 1, true),
      T4(*this, "T4", 1, false),
      T6(*this, "T6", 1, false),
      T7(*this, "T7", 1, true),
      T8(*this, "T8", 1000, true),
      T9(*this, "T9", 1000, false),
      T10(*this, "T10", 1, false),
      T11(*this, "T11", 1, true),
      MP1(*this, "MP1", std::string(files::kKeyClickSound)),
      MP2(*this, "MP2", std::string(files::kPhraseSound)),
      MP3(*this, "MP3", std::string(files::kLayoutSound)),
      MP4(*this, "MP4", std::string(files::kIntroSound)),
      MP5(*this, "MP5", std::string(files::kAnswerSound)),
      MP6(*this, "MP6", std::string(files::kClosingSound)),
      Voice(*this, "Voice"),
      N1(*this, "N1", nullptr, "&Система"_cp1251),
      N2(*this, "N2", &N1, "&Новый диалог"_cp1251),
      N23(*this, "N23", &N1, "-", Shortcut::F5),
      N17(*this, "N17", &N1, "&Подробнее о базе:"_cp1251),
      N18(*this, "N18", &N17, "&Входящие выражения:"_cp1251),
      N19(*this, "N19", &N17, "&Исходящие выражения:"_cp1251),
      N20(*this, "N20", &N17, "&Итого:"_cp1251),
      N3(*this, "N3", &N1, "-", Shortcut::CtrlZ),
      N36(*this, "N36", &N1, "-", Shortcut::CtrlS),
      N4(*this, "N4", &N1, "В&ыход"_cp1251),
      N5(*this, "N5", nullptr, "&Настройки"_cp1251),
      N6(*this, "N6", &N5, "&Цвет основного фона "_cp1251),
      N21(*this, "N21", &N5, "Ц&вет фона поля вывода реплик"_cp1251),
      N16(*this, "N16", &N5, "Цв&ет фона поля ввода реплик"_cp1251),
      N9(*this, "N9", &N5, "Цве&т шрифтов кнопок на панели"_cp1251),
      N7(*this, "N7", &N5, "Цвет &реплик"_cp1251),
      User1(*this, "User1", &N7, "&User"),
      Cpu1(*this, "Cpu1", &N7, "&Cpu"),
      Mystring2(*this, "Mystring2", &N7, "&My string"),
      N10(*this, "N10", &N5, "&Параметры шрифта"_cp1251),
      User2(*this, "User2", &N10, "&User"),
      Cpu2(*this, "Cpu2", &N10, "&Cpu"),
      Mystring1(*this, "Mystring1", &N10, "&My string"),
      N8(*this, "N8", &N5, "-"),
      N13(*this, "N13", &N5, "Вернуть перво&начальные настройки"_cp1251),
      N25(*this, "N25", nullptr, "Се&рвис"_cp1251),
      N22(*this, "N22", &N25, "&Вызвать виртуальную клавиатуру"_cp1251),
      N24(*this, "N24", &N25, "&Speed Word"),
      N40(*this, "N40", &N25, "&Full Screen"),
      SpeakAloud(*this, "SpeakAloud", &N25, "&Озвучивать ответы"_cp1251),
      LatinLayout(*this, "LatinLayout", &N25, "Понимать фразы в &латинской раскладке"_cp1251),
      N14(*this, "N14", &N25, "-"),
      N37(*this, "N37", &N25, "&Режим"_cp1251),
      CpuUser1(*this, "CpuUser1", &N37, "&Cpu\\User"),
      Cpu31(*this, "Cpu31", &N37, "C&pu\\Cpu"),
      N38(*this, "N38", &N25, "Ре&дактор"_cp1251),
      N11(*this, "N11", nullptr, "С&правка"_cp1251),
      N12(*this, "N12", &N11, "&О программе..."_cp1251) {
  hasSystemMenu = true;
  hasMinimizeBox = true;
  setColor(ui::kSilver);
  setClientSize(kNormalClientWidth, kNormalClientHeight);
  // Centring depends on the window's size, so it follows setClientSize.
  centre();

  TabControl1.setBounds({0, 0, 588, 313});
  RE1.setBounds({3, 5, 581, 304});
  RE1.setHint("Поле для отображения диалога"_cp1251);
  RE1.setCursor(ui::Cursor::NotAllowed);
  TabControl2.setBounds({0, 312, 585, 30});
  TabControl2.setCursor(ui::Cursor::NotAllowed);
  Input.setBounds({3, 5, 422, 21});
  Input.setMaxLength(255);
  Input.setHint("Поле для ввода фразы пользователя"_cp1251);
  Cancel.setBounds({426, 5, 25, 21});
  Cancel.setHint("Отмена (Альтернатива клавиша: <Ctrl + Z>)"_cp1251);
  EnRus.setBounds({453, 5, 41, 21});
  EnRus.setHint("Раскладка (Альтернатива клавиша: <Ctrl + S>)"_cp1251);
  Speak.setBounds({496, 5, 85, 21});
  Speak.setHint("Кнопка отправки текста (Альтернативная клавиша: <ENTER>)"_cp1251);
  nameControls();
  // Nothing is typed or shown yet, so the three start disabled; T1Timer enables them once there is
  // input or a line to take back.
  for (Button* button : {&Cancel, &EnRus, &Speak}) {
    button->setEnabled(false);
    button->setCursor(ui::Cursor::HandPoint);
  }
  // At 200 wide from -400 the button ends at -200, left of the window's edge. It has to exist all
  // the same, because as the default button it is what Enter clicks.
  Talk.setBounds({-400, -400, 200, 21});
  Talk.setDefault(true);
  Talk.setOutOfSight(true);
  SB1.setBounds({0, 342, 587, 19});
  SB1.setHint("Индикатор"_cp1251);
  SB1.setCursor(ui::Cursor::Help);

  N13.setChecked(true);
  CpuUser1.setChecked(true);
  // Holds only until onCreate runs restoreLatinLayout.
  LatinLayout.setChecked(kLatinLayoutPhrases.initial);
  // Equal lower and upper limits leave a single size to choose.
  FontDialog3.limits = {8, 8};
  applyBuiltInLook();

  Cenzura.assign(cenzuraWords());
  Filter_nr.assign(filterWords());

  // Connected after the set-up above, so nothing set there can run a handler of this form.
  connectHandlers();
  // A throw here leaves the constructor: the members already built are destroyed and no form
  // remains. Voice plays no file and so is not in the list.
  for (ui::SoundPlayer* player : {&MP1, &MP2, &MP3, &MP4, &MP5, &MP6}) player->open();
}

// The captions "<" and "E/R" mean little when read aloud, so Cancel and EnRus get names of their
// own. Speak has a word for its caption and gets only a description.
void TForm1::nameControls() {
  TabControl1.setAccessibleName("Панель диалога"_cp1251);
  RE1.setAccessibleName("Диалог"_cp1251);
  RE1.setAccessibleDescription("Ваши фразы и ответы программы, новые внизу"_cp1251);
  TabControl2.setAccessibleName("Панель ввода"_cp1251);
  Input.setAccessibleName("Ваша фраза"_cp1251);
  Input.setAccessibleDescription("Enter говорит фразу"_cp1251);
  Cancel.setAccessibleName("Отменить последнюю фразу"_cp1251);
  Cancel.setAccessibleDescription("Убирает последнюю строку диалога, Ctrl+Z"_cp1251);
  EnRus.setAccessibleName("Перевести раскладку"_cp1251);
  EnRus.setAccessibleDescription("Текст, набранный латиницей, становится русским, Ctrl+S"_cp1251);
  Speak.setAccessibleDescription("Программа отвечает на фразу, Enter"_cp1251);
  SB1.setAccessibleName("Строка состояния"_cp1251);
}

// The handlers hold this form's address, so the form must stay where it was built for as long as
// they can run.
void TForm1::connectHandlers() {
  onCreate = [this] {
    // The kept choices come first, each on its own, and the start-up steps
    // run whatever happens to them.
    application().handleEvent([this] { restoreSpeakAloud(); });
    application().handleEvent([this] { restoreLatinLayout(); });
    // Not wrapped like the two restores: a failure in it leaves onCreate for the caller to deal
    // with.
    FormCreate();
  };
  T1.onTimer = [this] { T1Timer(); };
  T2.onTimer = [this] { T2Timer(); };
  T3.onTimer = [this] { T3Timer(); };
  T4.onTimer = [this] { T4Timer(); };
  T6.onTimer = [this] { T6Timer(); };
  T7.onTimer = [this] { T7Timer(); };
  T8.onTimer = [this] { T8Timer(); };
  T9.onTimer = [this] { T9Timer(); };
  T10.onTimer = [this] { T10Timer(); };
  T11.onTimer = [this] { T11Timer(); };

  Input.onChange = [this] { InputChange(); };
  Input.onUserCut = [this] { InputUserCut(); };
  Speak.onClick = [this] { SpeakClick(); };
  Talk.onClick = [this] { TalkClick(); };
  Cancel.onClick = [this] { CancelClick(); };
  EnRus.onClick = [this] { EnRusClick(); };

  N2.onClick = [this] { N2Click(); };
  N23.onClick = [this] { N23Click(); };
  N3.onClick = [this] { N3Click(); };
  N36.onClick = [this] { N36Click(); };
  N4.onClick = [this] { N4Click(); };
  // However the window system closes the window, the dialogue is logged as
  // Exit logs it, and a log that cannot be written keeps the window.
  onSystemClose = [this] { N4Click(); };
  onKeyPreview = [this](const ui::KeyPress& key) { return FormKeyDown(key); };
  N6.onClick = [this] { N6Click(); };
  N21.onClick = [this] { N21Click(); };
  N16.onClick = [this] { N16Click(); };
  N9.onClick = [this] { N9Click(); };
  User1.onClick = [this] { User1Click(); };
  Cpu1.onClick = [this] { Cpu1Click(); };
  Mystring2.onClick = [this] { Mystring2Click(); };
  User2.onClick = [this] { User2Click(); };
  Cpu2.onClick = [this] { Cpu2Click(); };
  Mystring1.onClick = [this] { Mystring1Click(); };
  N13.onClick = [this] { N13Click(); };
  N22.onClick = [this] { N22Click(); };
  N24.onClick = [this] { N24Click(); };
  N40.onClick = [this] { N40Click(); };
  CpuUser1.onClick = [this] { CpuUser1Click(); };
  Cpu31.onClick = [this] { Cpu31Click(); };
  N38.onClick = [this] { N38Click(); };
  SpeakAloud.onClick = [this] { SpeakAloudClick(); };
  LatinLayout.onClick = [this] { LatinLayoutClick(); };
  Voice.onStateChange = [this] { VoiceStateChange(); };
  N12.onClick = [this] { N12Click(); };
}

void TForm1::FormCreate() {
  // The key hook comes first: a failing step ends the creation step, and
  // Speed Word's keys must work whatever Config.ini holds. The hook does
  // nothing until the dictionary is loaded, so its place changes nothing
  // else.
  application().setMessageHook(
      [this](const ui::Message& message, bool& handled) { SpeedWordKeyHook(message, handled); });
  recallUser();
  // After a failed load the program goes on with an empty knowledge base;
  // the steps after the failing one are skipped, as for any failure.
  RE2.load(folder(), files::kKnowledgeBaseAtStartAndExit);
  // When this or the load before it throws, applyConfig is not reached and the controls keep the
  // built-in look the constructor gave them.
  ConfigFile.load(folder(), config::kFileName);
  applyConfig();
}

// Works out each state afresh from the input line and the display and remembers nothing between
// ticks, so handlers that change either need not update the buttons themselves. With an empty
// input line and no lines shown, Speak, EnRus, Cancel and N3 all go off at the next tick.
void TForm1::T1Timer() {
  const bool hasInput = !Input.empty();
  Speak.setEnabled(hasInput);
  EnRus.setEnabled(hasInput);
  // In Cpu\Cpu mode the default button answers the phrase file, and T6
  // alone decides whether it may.
  if (!cpuCpuMode()) Talk.setEnabled(hasInput);
  // N3 carries Ctrl+Z for the same command as Cancel, so the two are switched together.
  const bool hasLines = RE1.count() > 0;
  Cancel.setEnabled(hasLines);
  N3.setEnabled(hasLines);
  if (!hasInput && N24.checked()) T11.setEnabled(true);
  applyF5Rule();
  // Takes the focus back at each tick, which is why the poll must be off while another window
  // needs the keyboard.
  Input.setFocus();
}

void TForm1::T3Timer() {
  static const std::string loading = "Идёт загрузка подождите..."_cp1251;
  SB1.setPanelText(0, loading);
  Input.setReadOnly(true);
  Speak.setEnabled(false);
  // A failed load is reported once and the program goes on with an empty
  // knowledge base: the timer stops first and the input is given back
  // however the load ends.
  T3.setEnabled(false);
  // The destructor runs on a normal return and when the load throws alike, so panel 0 leaves the
  // loading text in both cases. It runs after the last statement below, when the counts are
  // already in panel 1.
  struct GiveInputBack {
    TForm1& form;
    ~GiveInputBack() {
      form.Input.setReadOnly(false);
      form.Speak.setEnabled(true);
      form.SB1.setPanelText(0, texts::loadingDone());
    }
  } giveInputBack{*this};
  // A throw here skips the rest: keyWords and panel 1 stay as they were.
  RE2.load(folder(), files::kKnowledgeBase);
  // Gathered while the user waits for the load anyway, not at the first
  // phrase that matches nothing.
  keyWords.update(RE2.lines());
  // Counted now, while RE2 still holds the knowledge base; other handlers load their own files
  // into the same buffer.
  const KnowledgeCount count = countKnowledge(RE2);
  // With 120 main phrases and 45 branch lines the panel ends in "[главные фразы - 120   ветки -
  // 45]".
  SB1.setPanelText(1, "Программе известно:   [главные фразы - "_cp1251 + std::to_string(count.mainPhrases) +
                          "   ветки - "_cp1251 + std::to_string(count.branchLines) + "]");
}

// Clicks the button rather than calling SpeakClick, so Enter and the mouse go through the same
// control.
void TForm1::TalkClick() { Speak.click(); }

// Colour and font are read from the choosers at each call and set before the append, so a newly
// chosen look applies from the next line on. Nothing is logged here.
void TForm1::showUserLine(const std::string& text) {
  RE1.setCurrentColor(ColorDialog2.color);
  RE1.setCurrentFont(FontDialog1.font);
  RE1.append(text);
}

void TForm1::showProgramLine(const std::string& text) {
  RE1.setCurrentColor(ColorDialog3.color);
  RE1.setCurrentFont(FontDialog2.font);
  RE1.append(text);
}

// The markup is resolved once, so the display, the log and the voice get the same words; only the
// log adds the prefix.
void TForm1::utter(const std::string& text) {
  // Greetings, remarks and idle phrases may speak to the user too.
  const std::string said = resolvedMarkup(text, user);
  MP5.play();
  showProgramLine(said);
  // Must follow showProgramLine directly, because logShownLine pairs the entry with the last line
  // on the display.
  logShownLine(texts::cpuPrefix() + said);
  sayAloud(said);
}

void TForm1::logShownLine(const std::string& line) {
  Log.append(line);
  // The index of the line just appended: with five lines on the display, 4 is stored. A line
  // appended in between would be paired with this log entry instead.
  loggedDisplayLines.push_back(RE1.count() - 1);
}

// The poll stops first, since its next tick would pull the focus back to Input. Each call needs a
// closeSecondary later, or the main window stays disabled with its buttons frozen.
void TForm1::showSecondary(ui::Form& window) {
  T1.setEnabled(false);
  setEnabled(false);
  // Over the main window, wherever the user has moved it.
  window.centreOver(*this);
  window.show();
  window.setEnabled(true);
}

void TForm1::closeSecondary(ui::Form& window) {
  T1.setEnabled(true);
  // Enabled before the other window hides, so that the program has a window ready to become
  // active.
  setEnabled(true);
  window.hide();
}

}  // namespace lormika::chat
