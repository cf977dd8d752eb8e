# Tests of chat/ (dialogue).
add_lormika_test(dialogue DEPENDS lormika_chat_test_support)
add_lormika_test(about_box DEPENDS lormika_chat_test_support)
