# Tests of chat/ (appearance).
