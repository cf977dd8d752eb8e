# Compile flags shared by every target of the project.
add_library(lormika_flags INTERFACE)
target_compile_features(lormika_flags INTERFACE cxx_std_20)
target_compile_options(lormika_flags INTERFACE -Wall -Wextra -Wpedantic)
if(LORMIKA_WERROR)
  target_compile_options(lormika_flags INTERFACE -Werror)
endif()
if(LORMIKA_SANITIZE)
  target_compile_options(lormika_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lormika_flags INTERFACE -fsanitize=address,undefined)
endif()
if(LORMIKA_FUZZ)
  target_compile_options(lormika_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(lormika_flags INTERFACE -fsanitize=address,undefined)
endif()

# add_lormika_library(name SOURCES ... DEPENDS ...): one static library per folder.
function(add_lormika_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC lormika_flags ${ARG_DEPENDS})
endfunction()

# add_lormika_test(name DEPENDS ... [LABEL label]): tests/<name>_test.cpp as one GoogleTest suite
# under CTest, its tests labelled "core" unless given another label ("qt" for the Qt layer's).
function(add_lormika_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPENDS;SOURCES" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL core)
  endif()
  add_executable(${name}_test ${name}_test.cpp ${ARG_SOURCES})
  set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name}_test PRIVATE lormika_test_support ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}_test DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ENVIRONMENT_MODIFICATION "LANG=set:C.UTF-8")
endfunction()
