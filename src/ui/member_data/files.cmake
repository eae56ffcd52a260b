list(APPEND UI_SOURCES
    src/ui/member_data/CalculaCb.cpp
    src/ui/member_data/Enrijecedor.cpp
    src/ui/member_data/Flexao01.cpp
    src/ui/member_data/Momentosdecalculo.cpp
    src/ui/member_data/Nd_forcadecalculo.cpp
    src/ui/member_data/Traca3.cpp
    src/ui/member_data/TrComp1.cpp
    src/ui/member_data/TrComp2.cpp
    src/ui/member_data/Valores_de_Cm.cpp
)
