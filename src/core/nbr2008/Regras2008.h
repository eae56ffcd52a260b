// What NBR 8800:2008 does with each section type: the edition's column of
// the table of section kinds (TipoPerfil.h). The 2008 checks look a section
// up here instead of switching on its type.
#pragma once

#include "core/nbr2008/Verificacao2008.h"

// J and Cw of a section as the checks use them.
struct Torcao2008 {
    double J = 0, Cw = 0;
};

// Why the comparison's bending rows differ, besides each limit state's own reason.
enum class MotivoMomento2008 {
    DoEstado,     // the limit state's rule
    EixoYDaMesa,  // I/H and U about y: the FLM rule and Zy·fy ≤ 1,5·Wy·fy
    Tubo,         // circular tubes, both axes: the D/t limits
};

struct Regras2008 {
    // J and Cw from the dimensions where not given (≤ 0); null: as given.
    void (*torcao)(const SecaoMomento&, Torcao2008&) = nullptr;
    // Annex E beyond the flexural buckling about x and y (torsion,
    // flexo-torsion, the single angle's rule); null: flexural only.
    void (*flambagem)(const Entradas2008&, const Torcao2008&, RegistroNe2008&) = nullptr;
    // Annex F: the elements of Q; returns true when the rule set Q itself
    // (tubes by D/t). Null: no element, Q = 1.
    bool (*fatorQ)(const SecaoMomento&, double fy, double sigma, RegistroQ2008&) = nullptr;
    // The moduli of a section without a flexure window, from the dimensions.
    void (*modulos)(SecaoMomento&) = nullptr;
    // Annexes G and H: the limit states of bending.
    void (*momento)(const Entradas2008&, ResultadoMomento2008&, const Torcao2008&) = nullptr;
    // False where bending is not covered by the edition (single angles).
    bool flexaoCoberta = true;
    // 5.4.3: the shear resistance along x (true) or y.
    void (*cisalhamento)(const Entradas2008&, bool x, RegistroCisalhamento2008&) = nullptr;
    MotivoMomento2008 motivoMomento = MotivoMomento2008::DoEstado;
};

namespace Regras2008Perfil {
extern const Regras2008 H_Laminado;
extern const Regras2008 H_Soldado;
extern const Regras2008 U_Laminado;
extern const Regras2008 Cantoneira_Abas_Iguais;
extern const Regras2008 Cantoneira_Abas_Desiguais;
extern const Regras2008 Cantoneira_Dupla_Abas_Iguais;
extern const Regras2008 Cantoneira_Dupla_Abas_Desiguais;
extern const Regras2008 Caixao_Soldado;
extern const Regras2008 Tubular_Retangular;
extern const Regras2008 Retangular_Cheia;
extern const Regras2008 Tubular_Circular;
extern const Regras2008 Circular_Cheia;
}  // namespace Regras2008Perfil

// The rules of a section's type; rules with every entry empty for a type
// outside the table.
const Regras2008& regras2008(int tipoPerfil);
