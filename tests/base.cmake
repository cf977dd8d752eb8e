# Test suites of base/.
