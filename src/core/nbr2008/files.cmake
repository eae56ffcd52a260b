list(APPEND CORE_SOURCES
    src/core/nbr2008/Norma2008.cpp
    src/core/nbr2008/Verificacao2008.cpp
    src/core/nbr2008/Adaptador2008.cpp
    src/core/nbr2008/Comparacao.cpp
    src/core/nbr2008/Memorial2008.cpp
)
