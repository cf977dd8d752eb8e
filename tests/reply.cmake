# Tests of chat/ (reply).
