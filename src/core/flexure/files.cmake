list(APPEND CORE_SOURCES
    src/core/flexure/Anexo_D.cpp
    src/core/flexure/Cisalhamento.cpp
)
