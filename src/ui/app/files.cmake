list(APPEND UI_SOURCES
    src/ui/app/Abertura.cpp
    src/ui/app/Adicional.cpp
    src/ui/app/Escolha.cpp
    src/ui/app/Flow.cpp
    src/ui/app/PainelSolicitacao.cpp
    src/ui/app/Principal.cpp
    src/ui/app/ResultButtons.cpp
    src/ui/app/QtTranslations.cpp
    src/ui/app/Sobre.cpp
    src/ui/app/Valores_Internos.cpp
    src/ui/app/WindowDialogs.cpp
    src/ui/app/Windows.cpp
)
