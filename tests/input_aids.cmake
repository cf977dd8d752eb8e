# Tests of chat/ (input_aids).
