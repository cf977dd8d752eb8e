# Test suites of tools/.
add_lormika_test(lormika_kb DEPENDS kb_tool lormika_chat_test_support)
target_compile_definitions(lormika_kb_test PRIVATE LORMIKA_KB="$<TARGET_FILE:lormika-kb>")
add_dependencies(lormika_kb_test lormika-kb)
add_lormika_test(kb_build DEPENDS kb_tool lormika_test_support)
add_lormika_test(shipped_data DEPENDS kb_tool lormika_chat_test_support)
target_compile_definitions(shipped_data_test PRIVATE LORMIKA_SHIPPED_DATA="${CMAKE_BINARY_DIR}/data"
  LORMIKA_KNOWLEDGE_SOURCES="${PROJECT_SOURCE_DIR}/data/knowledge")
add_dependencies(shipped_data_test shipped_data)
