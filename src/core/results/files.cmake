list(APPEND CORE_SOURCES
    src/core/results/Resultados.cpp
    src/core/results/VerificaCaso.cpp
    src/core/results/VerificacaoDireta.cpp
    src/core/results/Dimensionamento.cpp
)
