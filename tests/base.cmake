# Test suites of base/.
add_lormika_test(cp1251 DEPENDS base)
add_lormika_test(rtf DEPENDS base fast)
add_lormika_test(line_buffer DEPENDS base fast)
add_lormika_test(kept_files DEPENDS base fast)
add_lormika_test(working_folder DEPENDS base)
add_lormika_test(failure DEPENDS base)
add_lormika_test(kept_files_lock DEPENDS base)
add_lormika_test(random DEPENDS base)
add_lormika_test(process_end DEPENDS base)
add_lormika_test(word_list DEPENDS base)

# A Windows-1251 literal is checked while compiling: one the code page cannot
# hold, or that is not UTF-8, stops the build; one it holds builds.
foreach(case IN ITEMS OUTSIDE_CODE_PAGE NOT_UTF8 REPRESENTABLE)
  add_test(NAME Cp1251Literal.Build_${case}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -D${case} -I${PROJECT_SOURCE_DIR}
                   ${CMAKE_CURRENT_SOURCE_DIR}/build_checks/cp1251_literal.cpp)
  if(NOT case STREQUAL "REPRESENTABLE")
    set_tests_properties(Cp1251Literal.Build_${case} PROPERTIES PASS_REGULAR_EXPRESSION "utf8NotInWindows1251")
  endif()
endforeach()
