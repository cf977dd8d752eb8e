# Test suites of base/.
add_lormika_test(cp1251 DEPENDS base)
add_lormika_test(rtf DEPENDS base)
add_lormika_test(line_buffer DEPENDS base)
add_lormika_test(parallel_parts DEPENDS base)
add_lormika_test(working_folder DEPENDS base)
add_lormika_test(random DEPENDS base)
