set(CATALOGUE_DATA_CPP ${CMAKE_BINARY_DIR}/generated/CatalogueData.cpp)
add_custom_command(
    OUTPUT ${CATALOGUE_DATA_CPP}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/data/perfis.csv -DOUTPUT=${CATALOGUE_DATA_CPP}
            -P ${CMAKE_SOURCE_DIR}/cmake/CatalogueData.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/data/perfis.csv ${CMAKE_SOURCE_DIR}/cmake/CatalogueData.cmake
    COMMENT "Shape catalogue from data/perfis.csv"
    VERBATIM)

# The torsion solver (Prandtl stress function, Eigen's sparse LU): the
# build-time generator of the catalogue's It and the tests use it.
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
add_library(tarvena_torsion STATIC src/core/catalogue/Torsion.cpp)
target_include_directories(tarvena_torsion PUBLIC src)
target_link_libraries(tarvena_torsion PRIVATE Eigen3::Eigen)
target_compile_options(tarvena_torsion PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast)

# A host program, optimised whatever the build type and never sanitised, so
# that it takes seconds; it brings its own copies of the outline code.
add_executable(tarvena_gera_torcao
    src/core/catalogue/GeraTorcao.cpp
    src/core/catalogue/Outline.cpp
    src/core/catalogue/SectionProperties.cpp
    src/core/catalogue/Families.cpp
    src/core/app/Checked.cpp
    src/core/app/Gravacao.cpp
    ${CATALOGUE_DATA_CPP})
target_include_directories(tarvena_gera_torcao PRIVATE src src/core/catalogue)
target_link_libraries(tarvena_gera_torcao PRIVATE tarvena_torsion)
target_compile_options(tarvena_gera_torcao PRIVATE -O2 -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast)
target_compile_options(tarvena_torsion PRIVATE -O2)
if(TARVENA_WERROR)
    target_compile_options(tarvena_torsion PRIVATE -Werror)
    target_compile_options(tarvena_gera_torcao PRIVATE -Werror)
endif()

set(CATALOGUE_TORSION_CPP ${CMAKE_BINARY_DIR}/generated/CatalogueTorsion.cpp)
add_custom_command(
    OUTPUT ${CATALOGUE_TORSION_CPP}
    COMMAND tarvena_gera_torcao ${CATALOGUE_TORSION_CPP}
    DEPENDS tarvena_gera_torcao
    COMMENT "Torsion constants of the shape catalogue"
    VERBATIM)

# The other properties of every row, computed once at build time: the
# catalogue's first opening would otherwise compute them.
add_executable(tarvena_gera_propriedades
    src/core/catalogue/GeraPropriedades.cpp
    src/core/catalogue/Outline.cpp
    src/core/catalogue/SectionProperties.cpp
    src/core/catalogue/Families.cpp
    src/core/app/Checked.cpp
    src/core/app/Gravacao.cpp
    ${CATALOGUE_DATA_CPP})
target_include_directories(tarvena_gera_propriedades PRIVATE src src/core/catalogue)
target_link_libraries(tarvena_gera_propriedades PRIVATE tarvena_flags)

set(CATALOGUE_PROPERTIES_CPP ${CMAKE_BINARY_DIR}/generated/CatalogueProperties.cpp)
add_custom_command(
    OUTPUT ${CATALOGUE_PROPERTIES_CPP}
    COMMAND tarvena_gera_propriedades ${CATALOGUE_PROPERTIES_CPP}
    DEPENDS tarvena_gera_propriedades
    COMMENT "Properties of the shape catalogue"
    VERBATIM)

list(APPEND CORE_SOURCES
    src/core/catalogue/Outline.cpp
    src/core/catalogue/SectionProperties.cpp
    src/core/catalogue/Families.cpp
    src/core/catalogue/Catalogue.cpp
    ${CATALOGUE_DATA_CPP}
    ${CATALOGUE_TORSION_CPP}
    ${CATALOGUE_PROPERTIES_CPP}
)
