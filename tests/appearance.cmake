# Tests of chat/ (appearance).
add_lormika_test(appearance DEPENDS lormika_chat_test_support)
