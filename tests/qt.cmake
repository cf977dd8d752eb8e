# Test suites of ui/qt/, headless on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_lormika_test(qt_toolkit DEPENDS ui_qt lormika_qt_test_support Qt6::Test LABEL qt)
add_lormika_test(qt_chat_window DEPENDS ui_qt lormika_chat_test_support lormika_qt_test_support Qt6::Test LABEL qt)
add_lormika_test(qt_program DEPENDS ui_qt LABEL qt)
add_lormika_test(qt_captions DEPENDS ui_qt config_editor lormika_chat_test_support lormika_qt_test_support LABEL qt)
# The same captions on a screen of twice the density.
gtest_discover_tests(qt_captions_test DISCOVERY_TIMEOUT 60 TEST_SUFFIX .AtScale2
  PROPERTIES LABELS qt ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;QT_SCALE_FACTOR=2")
