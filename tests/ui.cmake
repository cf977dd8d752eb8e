# Test suites of ui/.
