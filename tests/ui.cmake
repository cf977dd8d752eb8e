# Test suites of ui/.
add_lormika_test(toolkit DEPENDS ui)
