// The item texts of the main window's effort and section lists, by item
// index (Tipo_Esforco, Tipo_Perfil), for every place that names an effort or
// a section to the user.
#pragma once

namespace Itens {
constexpr int numeroEsforcos = 6;
constexpr const char* esforcos[numeroEsforcos] = {
    "Tração", "Compressão", "Flexão", "Cisalhamento", "Flexo-tração", "Flexo-compressão",
};

constexpr int numeroPerfis = 12;
constexpr const char* perfis[numeroPerfis] = {
    "Perfil \" I \" ou \" H \" Laminado",
    "Perfil \" I \" ou \" H \" Soldado",
    "Perfil \" U \" ou \"C\" Laminado",
    "Cantoneira de Abas Iguais",
    "Cantoneira de Abas Desiguais",
    "Cantoneira Dupla de Abas Iguais",
    "Cantoneira Dupla de Abas Desiguais",
    "Perfil Caixão Soldado",
    "Perfil Tubular Retangular",
    "Perfil de Seção Retangular Cheia",
    "Perfil Tubular Circular",
    "Perfil Tubular Circular de Seção Cheia",
};
}  // namespace Itens
