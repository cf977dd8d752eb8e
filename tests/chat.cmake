# Test suites of chat/.
