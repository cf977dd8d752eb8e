# Test suites of ui/qt/, headless on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_lormika_test(qt_toolkit DEPENDS ui_qt lormika_qt_test_support Qt6::Test LABEL qt)
add_lormika_test(qt_chat_window DEPENDS ui_qt lormika_chat_test_support lormika_qt_test_support Qt6::Test LABEL qt)
add_lormika_test(qt_program DEPENDS ui_qt LABEL qt)
