# What describes the programs to the desktop and to man.
add_test(NAME desktop_metadata COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/metadata_test.sh ${PROJECT_SOURCE_DIR}/install)
add_test(NAME manual_pages
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/manual_pages_test.sh ${CMAKE_BINARY_DIR}/man $<TARGET_FILE:lormika-kb>)
add_test(NAME terminal_options
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/terminal_options_test.sh ${PROJECT_VERSION}
                 $<TARGET_FILE:lormika> $<TARGET_FILE:lormcfg>)
add_test(NAME launcher COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/launcher_test.sh ${CMAKE_BINARY_DIR}/bin/lormika-launch)
