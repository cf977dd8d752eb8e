# Test suites of config_editor/.
add_lormika_test(config_editor DEPENDS config_editor lormika_chat_test_support)
