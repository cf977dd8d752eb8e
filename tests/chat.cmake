# Test suites of chat/, one file per topic.
include(main_window.cmake)
include(reply.cmake)
include(dialogue.cmake)
include(speech.cmake)
include(appearance.cmake)
include(input_aids.cmake)
