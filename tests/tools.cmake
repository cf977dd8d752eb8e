# Test suites of tools/.
