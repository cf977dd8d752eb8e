# Test suites of config_editor/.
