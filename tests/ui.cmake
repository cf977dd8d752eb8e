# Test suites of ui/.
add_lormika_test(toolkit DEPENDS ui)
add_lormika_test(speech_output DEPENDS ui)
