set(CATALOGUE_DATA_CPP ${CMAKE_BINARY_DIR}/generated/CatalogueData.cpp)
add_custom_command(
    OUTPUT ${CATALOGUE_DATA_CPP}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/data/perfis.csv -DOUTPUT=${CATALOGUE_DATA_CPP}
            -P ${CMAKE_SOURCE_DIR}/cmake/CatalogueData.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/data/perfis.csv ${CMAKE_SOURCE_DIR}/cmake/CatalogueData.cmake
    COMMENT "Shape catalogue from data/perfis.csv"
    VERBATIM)

list(APPEND CORE_SOURCES
    src/core/catalogue/Outline.cpp
    src/core/catalogue/SectionProperties.cpp
    src/core/catalogue/Families.cpp
    src/core/catalogue/Catalogue.cpp
    ${CATALOGUE_DATA_CPP}
)
