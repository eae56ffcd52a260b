list(APPEND CORE_SOURCES
    src/core/combined/Interacao.cpp
    src/core/combined/Flexotracao.cpp
    src/core/combined/Flexocompressao.cpp
)
