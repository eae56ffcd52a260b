#include "Perfil_Mantido.h"

#include "core/app/DesignCase.h"

void Mantem_Perfil(DesignCase& dc)
{
    if (dc.Tipo_Esforco < Esforco::Flexao || dc.Tipo_Esforco > Esforco::Flexocompressao)
        return;
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        const auto& f = dc.Perfil_H_Lam_Flexao;
        dc.Perfil_H_Lam = {f.H, f.B, f.D, f.e};
        break;
    }
    case Perfil::H_Soldado: {
        const auto& f = dc.Perfil_H_Soldado_Flexao;
        dc.Perfil_H_Soldado = {f.d, f.h, f.bf, f.tf, f.tw};
        break;
    }
    case Perfil::U_Laminado: {
        // H height, B flange width, D flange thickness, e web thickness.
        const auto& f = dc.Perfil_U_Flexao;
        dc.Perfil_U_Laminado = {f.H, f.B, f.D, f.e};
        break;
    }
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        const auto& f = dc.Cant_Dupla_Iguais_Flexao;
        dc.Cantoneira_Dupla_Abas_Iguais = {f.A, f.e, f.t};
        break;
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        // The flexure window's A is the horizontal leg and B the vertical
        // one; the axial window has them the other way round.
        const auto& f = dc.Canto_Dupla_Desiguais_Flexao;
        dc.Cantoneira_Dupla_Abas_Desiguais = {f.B, f.A, f.e, f.t};
        break;
    }
    case Perfil::Caixao_Soldado: {
        const auto& f = dc.Perfil_Caixa_Flexao;
        dc.Perfil_Caixa = {f.A, f.B, f.tw, f.tf, f.e};
        break;
    }
    case Perfil::Retangular_Cheia: {
        // Flexure: H along Y, B along X; axial: A along X, B along Y.
        const auto& f = dc.Perfil_Ret_Cheia_Flexao;
        dc.Perfil_Ret_Cheia = {f.B, f.H};
        break;
    }
    case Perfil::Tubular_Circular: {
        const auto& f = dc.Perfil_Circ_Flexao;
        dc.Perfil_Tubu = {f.R, f.e};
        break;
    }
    default:
        break;
    }
}
