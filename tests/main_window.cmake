# Tests of chat/ (main window and start-up).
add_lormika_test(main_window DEPENDS lormika_chat_test_support)
# What a screen reader and the keyboard alone reach in both programs' windows.
add_lormika_test(accessibility DEPENDS config_editor lormika_chat_test_support)
