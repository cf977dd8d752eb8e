# Test suites of fast/, and of the switch that forces it off for a test run.
add_lormika_test(parallel_parts DEPENDS fast)
add_lormika_test(acceleration DEPENDS fast)
