list(APPEND UI_SOURCES
    src/ui/catalogue/CatalogoJanelas.cpp
    src/ui/catalogue/Catalogo_Perfis.cpp
    src/ui/catalogue/DesenhoPerfil.cpp
    src/ui/catalogue/TextosCatalogo.cpp
)
