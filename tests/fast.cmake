# Test suites of fast/.
add_lormika_test(parallel_parts DEPENDS fast)
