# Whole-program tests: real processes of the built programs.
add_library(lormika_process_support STATIC support/chat_process.cpp)
target_link_libraries(lormika_process_support PUBLIC lormika_flags)
target_include_directories(lormika_process_support PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(lormika_process_support PRIVATE LORMIKA_KB="$<TARGET_FILE:lormika-kb>")
add_dependencies(lormika_process_support lormika-kb)

add_lormika_test(crash DEPENDS lormika_chat_test_support lormika_process_support)
add_lormika_test(full_disk DEPENDS lormika_chat_test_support lormika_process_support)
add_lormika_test(bad_files DEPENDS lormika_chat_test_support lormika_process_support config_editor)
