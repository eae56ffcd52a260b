list(APPEND UI_SOURCES
    src/ui/sections/SectionNavigation.cpp
    src/ui/sections/RejeicaoAxial.cpp
    src/ui/sections/RejeicaoFlexao.cpp
)
