list(APPEND CORE_SOURCES
    src/core/axial/Tracao.cpp
    src/core/axial/Flambagem.cpp
    src/core/axial/Anexo_E.cpp
    src/core/axial/Compressao.cpp
)
