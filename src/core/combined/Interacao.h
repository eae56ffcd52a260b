// The interaction expressions of bending with tension and bending with
// compression, computed from resistances already in the state. The complete
// checks (Flexotracao, Flexocompressao) first run the tension or compression
// resistance and the moment resistance, then these.
#pragma once

#include <string>

#include "core/records/Registros.h"

struct DesignCase;
class UserDialogs;


struct ResultadoFlexocompressao {
    Verificacao tensoes = Verificacao::Calculada;
    Verificacao estabilidade = Verificacao::Calculada;
    bool instavelX = false;
    bool instavelY = false;
    // The user declined the section in the compression resistance: nothing
    // was checked.
    bool abandonado = false;
};

// The design loads as every check uses them and the results windows show
// them: their magnitudes. Students type a hogging moment, or a compressive
// force, with a minus sign; it acts no less than a positive one.
struct Solicitacoes {
    double Nd;   // kN
    double Mdx;  // kN.cm
    double Mdy;  // kN.cm
};
Solicitacoes Solicitacoes_de_Calculo(const DesignCase& dc);

// " < ", " = " (exactly 1) or " > ": the value compared with 1.
std::string Sinal_Comparacao(double valor);

// Bending with tension, from Nn_esc, Nn_rup, Mnx, Mny: phiNn, phiMnx, phiMny,
// Interacao, Sinal_Interacao, Estado_Limite_Tracao.
Verificacao Interacao_Flexotracao(DesignCase& dc, UserDialogs& ui);

// Bending with compression, from Nn_x, Nn_y, rho_x, rho_y, Mnx, Mny,
// lambda_x, lambda_y: phiNn, phiMnx, phiMny, Interacao, lambdabar_x,
// lambdabar_y, Nex, Ney, Reducao_Nex, Reducao_Ney, phiNn_est, Interacao_Est
// and the two signs.
ResultadoFlexocompressao Interacao_Flexocompressao(DesignCase& dc, UserDialogs& ui);
