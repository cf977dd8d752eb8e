# Tests of chat/ (speech).
