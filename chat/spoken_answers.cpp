// Answers spoken aloud. While «Озвучивать ответы» is checked, every line the
// program says (answers, delayed remarks, idle phrases, greetings) is also
// given to the voice, each new line stopping the one being said; service
// lines are not. The voice is asked for only once speech is wanted, so a
// program that never speaks never starts the speech daemon. A machine
// without a Russian voice, or whose voice is never heard, gets the item
// unchecked and disabled with a hint of what to do, and the kept choice
// follows what the item shows: off, until the user checks it again.

#include "base/cp1251_literal.h"
#include "chat/main_window.h"
#include "chat/service_choices.h"

namespace lormika::chat {

void TForm1::restoreSpeakAloud() {
  if (!storedChoice(folder(), kSpeakAnswers)) return;
  SpeakAloud.setChecked(true);
  Voice.prepare();
}

void TForm1::SpeakAloudClick() {
  const bool on = !SpeakAloud.checked();
  SpeakAloud.setChecked(on);
  // Stored before the voice is asked for: one found missing at once
  // unchecks the item again and stores that.
  storeChoice(folder(), kSpeakAnswers, on);
  if (on)
    Voice.prepare();
  else
    Voice.stop();
}

void TForm1::VoiceStateChange() {
  using State = ui::SpeechOutput::State;
  if (!Voice.givenUp()) return;
  SpeakAloud.setChecked(false);
  SpeakAloud.setEnabled(false);
  storeChoice(folder(), kSpeakAnswers, false);
  if (Voice.state() == State::NoVoice) {
    SpeakAloud.setCaption("&Озвучивать ответы (нет русского голоса)"_cp1251);
    SpeakAloud.setHint(
        "Установите пакеты speech-dispatcher-espeak-ng, speech-dispatcher и qt6-speech-speechd-plugin, "
        "затем запустите программу снова и включите этот пункт."_cp1251);
  } else {
    SpeakAloud.setCaption("&Озвучивать ответы (голос не слышен)"_cp1251);
    SpeakAloud.setHint(
        "Голос не закончил фразу за отведённое время: проверьте, что звуковой сервер (PulseAudio или "
        "PipeWire) запущен, затем запустите программу снова и включите этот пункт."_cp1251);
  }
}

void TForm1::sayAloud(const std::string& line) {
  // Every line said comes with the chime of MP5; the voice waits for it to
  // end, or the first word would be lost under it.
  if (SpeakAloud.checked()) Voice.say(line, MP5.length());
}

}  // namespace lormika::chat
