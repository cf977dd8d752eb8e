# Tests of chat/ (input_aids).
add_lormika_test(layout_conversion DEPENDS lormika_chat_test_support)
add_lormika_test(speed_word DEPENDS lormika_chat_test_support)
add_lormika_test(virtual_keyboard DEPENDS lormika_chat_test_support)
