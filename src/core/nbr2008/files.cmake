list(APPEND CORE_SOURCES
    src/core/nbr2008/Norma2008.cpp
    src/core/nbr2008/Verificacao2008.cpp
)
