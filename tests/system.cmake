# Whole-program tests: real processes of the built programs.
add_library(lormika_process_support STATIC support/chat_process.cpp)
target_link_libraries(lormika_process_support PUBLIC lormika_flags)
target_include_directories(lormika_process_support PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(lormika_process_support PRIVATE LORMIKA_KB="$<TARGET_FILE:lormika-kb>")
add_dependencies(lormika_process_support lormika-kb)

add_lormika_test(crash DEPENDS lormika_chat_test_support lormika_process_support)
add_lormika_test(full_disk DEPENDS lormika_chat_test_support lormika_process_support)
add_lormika_test(shared_folder DEPENDS lormika_chat_test_support lormika_process_support)
add_lormika_test(bad_files DEPENDS lormika_chat_test_support lormika_process_support config_editor kb_tool)

# Real windows under Xvfb, driven by xdotool; skipped (status 77) only where
# there is no Xvfb, or no tool of the desktop the test is about. Screenshots
# go to ${CMAKE_BINARY_DIR}/artifacts.
if(LORMIKA_WITH_QT)
  function(add_window_test name)
    add_test(NAME window_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/gui/${name}_test.sh ${ARGN})
    set_tests_properties(window_${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
  endfunction()
  set(shipped ${CMAKE_BINARY_DIR}/data)
  set(artifacts ${CMAKE_BINARY_DIR}/artifacts)
  add_window_test(chat_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(config_editor_window $<TARGET_FILE:lormcfg> ${shipped} ${artifacts})
  add_window_test(bad_config_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(dialogue_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(status_bar_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(dark_look_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(modal_focus_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(closing_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(two_programs $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(spoken_answer $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(speech_daemon $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(latin_phrase_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(user_memory_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  # The two take turns by their timers alone, half a second apart; an answer
  # that other tests' disk writes delay by more than that breaks the turns.
  set_tests_properties(window_two_programs PROPERTIES RUN_SERIAL TRUE)
  add_window_test(sound_window $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(window_manager $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> $<TARGET_FILE:lormcfg> ${shipped} ${artifacts})
  # The same on a screen of twice the density.
  add_test(NAME window_window_manager_at_scale_2 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/gui/window_manager_test.sh
    $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> $<TARGET_FILE:lormcfg> ${shipped} ${artifacts} 2)
  set_tests_properties(window_window_manager_at_scale_2 PROPERTIES SKIP_RETURN_CODE 77)
  add_window_test(wayland $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  set_tests_properties(window_sound_window window_window_manager window_window_manager_at_scale_2 window_wayland
    PROPERTIES TIMEOUT 120)
  # What a screen reader gets, through the accessibility bus; skipped where the bus cannot start.
  add_window_test(accessibility_tree $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> $<TARGET_FILE:lormcfg> ${shipped} ${artifacts})
  add_window_test(accessibility_answer $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> ${shipped} ${artifacts})
  add_window_test(keyboard_walk $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> $<TARGET_FILE:lormcfg> ${shipped} ${artifacts})
  add_test(NAME window_keyboard_walk_on_window_manager COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/gui/keyboard_walk_test.sh
    $<TARGET_FILE:lormika> $<TARGET_FILE:lormika-kb> $<TARGET_FILE:lormcfg> ${shipped} ${artifacts} window-manager)
  set_tests_properties(window_keyboard_walk_on_window_manager PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
  add_window_test(install ${CMAKE_BINARY_DIR})
  add_window_test(package ${CMAKE_BINARY_DIR})
endif()
