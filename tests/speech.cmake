# Tests of chat/ (speech).
add_lormika_test(autonomous_speech DEPENDS lormika_chat_test_support)
add_lormika_test(editor_dialog DEPENDS lormika_chat_test_support)
add_lormika_test(spoken_answers DEPENDS lormika_chat_test_support)
