# Test suites of tools/.
add_lormika_test(lormika_kb DEPENDS kb_tool lormika_chat_test_support)
