list(APPEND CORE_SOURCES
    src/core/app/Checked.cpp
    src/core/app/Format.cpp
    src/core/app/Gravacao.cpp
    src/core/app/NomeArquivo.cpp
    src/core/app/RegrasEntrada.cpp
)
