# Tests of chat/ (main window and start-up).
add_lormika_test(main_window DEPENDS lormika_chat_test_support)
