# Tests of chat/ (dialogue).
