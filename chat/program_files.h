#pragma once
// The files of the chat program, by their program paths: relative to the
// working folder, "\" between folders, letter case free (WorkingFolder
// resolves them). Every part of the chat program, and lormika-kb, names a
// file through this list, so a new answer file is added here once and the
// statistics of the menu and of lormika-kb stay the same.

#include <array>
#include <string_view>

namespace lormika::chat::files {

// The knowledge base.
inline constexpr std::string_view kKnowledgeBase = "Base\\Words.Dat";
// Start-up and Exit name the knowledge base with a lower-case extension;
// their failure messages show it so.
inline constexpr std::string_view kKnowledgeBaseAtStartAndExit = "Base\\Words.dat";

// The files an answer is drawn from, beside the knowledge base's own.
inline constexpr std::string_view kRepetitionAnswers = "Base\\Povtor.Dat";
inline constexpr std::string_view kInsultAnswers = "Base\\X.Dat";
inline constexpr std::string_view kLongPhraseAnswers = "Base\\BigString.Dat";
// Unmatched questions and statements; learning adds the user's phrases.
inline constexpr std::string_view kQuestionAnswers = "Base\\W1.Dat";
inline constexpr std::string_view kStatementAnswers = "Base\\W2.Dat";
inline constexpr std::string_view kIdlePhrases = "Base\\Pause.Dat";

// The answer files whose lines the statistics count as outgoing
// expressions, in the order they are read.
inline constexpr std::array kAnswerFiles = {kLongPhraseAnswers, kIdlePhrases,      kRepetitionAnswers,
                                            kQuestionAnswers,   kStatementAnswers, kInsultAnswers};

// The delayed remarks, the greetings, the collected insults.
inline constexpr std::string_view kRemarks = "Base\\AI.dat";
inline constexpr std::string_view kGreetings = "Base\\Begin.dat";
inline constexpr std::string_view kInsultCollection = "Base\\Collection.Dat";
// Speed Word's dictionary.
inline constexpr std::string_view kDictionary = "Base\\dictionary.dat";
// The dialogue log: one block per exit through the menu.
inline constexpr std::string_view kDialogueLog = "Base\\Log.Tarvel";

// The sounds of MP1 to MP6, in that order (main_window.h says when each plays).
inline constexpr std::string_view kKeyClickSound = "Sound\\KeyBoard.wav";
inline constexpr std::string_view kPhraseSound = "Sound\\Button3.wav";
inline constexpr std::string_view kLayoutSound = "Sound\\Button2.wav";
inline constexpr std::string_view kIntroSound = "Sound\\Button1.wav";
inline constexpr std::string_view kAnswerSound = "Sound\\CpuSound.wav";
inline constexpr std::string_view kClosingSound = "Sound\\Close.wav";

// The picture of the about box, and the history it shows.
inline constexpr std::string_view kAboutPicture = "Images\\Inform.bmp";
inline constexpr std::string_view kHistory = "ReadMe.Txt";

// The choices of «Сервис» kept from one run to the next (service_choices.h).
inline constexpr std::string_view kServiceChoices = "Service.ini";
// What the program remembers of the user: name and gender (user_memory.h).
inline constexpr std::string_view kUserMemory = "User.ini";
// The first names the program recognises, with their gender (person_names.h).
inline constexpr std::string_view kPersonNames = "Base\\Names.dat";

// The file name of a program path, without its folders: what a tool looks
// for beside a knowledge base kept in any folder.
constexpr std::string_view nameOf(std::string_view programPath) {
  return programPath.substr(programPath.rfind('\\') + 1);
}

}  // namespace lormika::chat::files
