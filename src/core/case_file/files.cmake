list(APPEND CORE_SOURCES
    src/core/case_file/CasoArquivo.cpp
    src/core/case_file/Respostas.cpp
)
