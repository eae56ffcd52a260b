list(APPEND CORE_SOURCES
    src/core/sections/CurvasFlambagem.cpp
    src/core/sections/Secao.cpp
    src/core/sections/TiposPerfil.cpp
    src/core/sections/Propriedades.cpp
    src/core/sections/FlexaoPropriedades.cpp
    src/core/sections/Perfil_Mantido.cpp
    src/core/sections/ConstantesTorcao.cpp
)
