tarvena_core_test(core_catalogue_engine tests/core/catalogue/SectionPropertiesTest.cpp)
tarvena_core_test(core_catalogue tests/core/catalogue/CatalogueTest.cpp)

# The build refuses a catalogue file with a malformed row and names the line.
add_test(NAME core_catalogue_file_rejects_bad_row
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/tests/core/catalogue/bad_row.csv
            -DOUTPUT=${CMAKE_BINARY_DIR}/bad_row_catalogue.cpp -P ${CMAKE_SOURCE_DIR}/cmake/CatalogueData.cmake)
set_tests_properties(core_catalogue_file_rejects_bad_row PROPERTIES
    PASS_REGULAR_EXPRESSION "bad_row.csv:4: not a shape")

tarvena_core_test(core_catalogue_torsion tests/core/catalogue/TorsionTest.cpp)
target_link_libraries(core_catalogue_torsion PRIVATE tarvena_torsion)
