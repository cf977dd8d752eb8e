# Test suites of tools/.
add_lormika_test(lormika_kb DEPENDS kb_tool lormika_chat_test_support)
add_lormika_test(kb_build DEPENDS kb_tool lormika_test_support)
add_lormika_test(shipped_data DEPENDS kb_tool lormika_chat_test_support)
target_compile_definitions(shipped_data_test PRIVATE LORMIKA_SHIPPED_DATA="${CMAKE_BINARY_DIR}/data")
add_dependencies(shipped_data_test shipped_data)
# The knowledge-base sources build exactly the hand-kept Base/Words.Dat.
add_test(NAME knowledge_sources_build_the_shipped_base
  COMMAND sh -c "\"$0\" build \"$1\" \"$2\" && cmp \"$2\" \"$3\"" $<TARGET_FILE:lormika-kb>
    ${PROJECT_SOURCE_DIR}/data/knowledge/index.txt ${CMAKE_BINARY_DIR}/knowledge_check/Words.Dat
    ${CMAKE_BINARY_DIR}/data/Base/Words.Dat)
set_tests_properties(knowledge_sources_build_the_shipped_base PROPERTIES LABELS core)
