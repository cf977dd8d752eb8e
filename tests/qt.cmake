# Test suites of qt/.
