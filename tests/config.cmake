# Test suites of config/.
add_lormika_test(config_list DEPENDS config)
add_lormika_test(config_number DEPENDS config)
add_lormika_test(style_text DEPENDS config)
