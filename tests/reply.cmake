# Tests of chat/ (reply).
add_lormika_test(phrase_matching DEPENDS chat)
add_lormika_test(knowledge_line DEPENDS chat)
add_lormika_test(key_filter DEPENDS chat)
add_lormika_test(learning_save DEPENDS chat)
add_lormika_test(reply DEPENDS lormika_chat_test_support)
add_lormika_test(user_memory DEPENDS chat)
target_compile_definitions(user_memory_test PRIVATE LORMIKA_SHIPPED_DATA="${CMAKE_BINARY_DIR}/data")
add_dependencies(user_memory_test shipped_data)
