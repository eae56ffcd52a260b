/*
 * Gathers the dimensions of a section from the window group that holds them into one SecaoMomento,
 * so that later code can use the same member names for different shapes. secaoDoGrupo copies the
 * shared Ag, Ix, Iy and Cw, then axial or flexao fills in the shape. Each of these two sets janela
 * only after a listed type was filled; for another type it returns early, leaving just the type
 * and the shared values. Members that a shape does not use keep their initial values, and the
 * design case is only read.
 */
#include "Secao.h"

#include "core/app/DesignCase.h"

namespace {
// The compression window's group.
void axial(const DesignCase& dc, SecaoMomento& s)
{
    switch (s.tipo) {
    case Perfil::H_Laminado: {
        const auto& p = dc.Perfil_H_Lam;
        s.d = p.H;
        // The rolled windows have no clear height of their own, so it is the total height less
        // both flanges: H = 30 and D = 1.25 give 27.5. The welded I/H below takes h as entered
        // instead.
        s.h = p.H - 2 * p.D;
        s.bf = p.B;
        s.tf = p.D;
        s.tw = p.e;
        break;
    }
    case Perfil::H_Soldado: {
        const auto& p = dc.Perfil_H_Soldado;
        s.d = p.d;
        s.h = p.h;
        s.bf = p.bf;
        s.tf = p.tf;
        s.tw = p.tw;
        break;
    }
    case Perfil::U_Laminado: {
        const auto& p = dc.Perfil_U_Laminado;
        s.d = p.d;
        s.h = p.d - 2 * p.tf;
        s.bf = p.bf;
        s.tf = p.tf;
        s.tw = p.tw;
        break;
    }
    case Perfil::Cantoneira_Abas_Iguais:
        // Equal legs fill both A and L, so code that reads the two legs needs no special case.
        s.A = s.L = dc.Cantoneira_Abas_Iguais.A;
        s.e = dc.Cantoneira_Abas_Iguais.e;
        break;
    case Perfil::Cantoneira_Abas_Desiguais:
        s.A = dc.Cantoneira_Abas_Desiguais.A;
        s.L = dc.Cantoneira_Abas_Desiguais.B;
        s.e = dc.Cantoneira_Abas_Desiguais.e;
        break;
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        const auto& p = dc.Cantoneira_Dupla_Abas_Iguais;
        s.A = s.L = p.A;
        s.e = p.e;
        // The axial groups call this dimension c and the flexure groups t; both end up in t.
        s.t = p.c;
        break;
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        const auto& p = dc.Cantoneira_Dupla_Abas_Desiguais;
        s.A = p.A;
        s.L = p.B;
        s.e = p.e;
        s.t = p.c;
        break;
    }
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa;
        // In the box B is the total height and A the flange width, so they map to d and bf
        // crosswise to their alphabetical order.
        s.d = p.B;
        s.h = p.B - 2 * p.tf;
        s.bf = p.A;
        s.tf = p.tf;
        s.tw = p.tw;
        s.e = p.e;
        break;
    }
    case Perfil::Tubular_Retangular:
        // The single wall thickness goes to e; h, tf and tw are not filled for this tube.
        s.d = dc.Perfil_Retangul.B;
        s.bf = dc.Perfil_Retangul.A;
        s.e = dc.Perfil_Retangul.e;
        break;
    case Perfil::Retangular_Cheia:
        s.d = dc.Perfil_Ret_Cheia.B;
        s.bf = dc.Perfil_Ret_Cheia.A;
        break;
    case Perfil::Tubular_Circular:
        s.R = dc.Perfil_Tubu.R;
        s.e = dc.Perfil_Tubu.e;
        break;
    case Perfil::Circular_Cheia:
        // The solid circle gives its diameter in d, while the circular tube gives its radius in R.
        s.d = dc.Perfil_Circular_Che.D;
        break;
    default:
        return;
    }
    s.janela = true;
}

// The flexure window's group; the flexure windows exist for types 0, 1, 2,
// 5, 6, 7, 9 and 10 only.
void flexao(const DesignCase& dc, SecaoMomento& s)
{
    // Generic, because the flexure groups are distinct types that share these member names. The
    // axial branch fills none of these six, so a section read from the axial group has no usable
    // moduli.
    auto modulos = [&s](const auto& p) {
        s.Wx = p.Wx;
        s.Wy = p.Wy;
        s.Zx = p.Zx;
        s.Zy = p.Zy;
        s.It = p.It;
        s.rt = p.rt;
    };
    // Rolled I and U name their plates alike: H, B, D (flange), e (web).
    const auto laminado = [&](const auto& p) {
        modulos(p);
        s.d = p.H;
        s.h = p.H - 2 * p.D;
        s.bf = p.B;
        s.tf = p.D;
        s.tw = p.e;
        s.d0 = p.d0;
    };
    switch (s.tipo) {
    case Perfil::H_Laminado: laminado(dc.Perfil_H_Lam_Flexao); break;
    case Perfil::H_Soldado: {
        const auto& p = dc.Perfil_H_Soldado_Flexao;
        modulos(p);
        s.d = p.d;
        s.h = p.h;
        s.bf = p.bf;
        s.tf = p.tf;
        s.tw = p.tw;
        s.d0 = p.d0;
        break;
    }
    case Perfil::U_Laminado: laminado(dc.Perfil_U_Flexao); break;
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        const auto& p = dc.Cant_Dupla_Iguais_Flexao;
        modulos(p);
        s.A = p.A;
        s.L = p.A;
        s.e = p.e;
        s.t = p.t;
        s.x = p.x;
        s.Y0 = p.Y0;
        break;
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        const auto& p = dc.Canto_Dupla_Desiguais_Flexao;
        modulos(p);
        // A and L follow the letters of each window. Mantem_Perfil maps the flexure B to the axial
        // A, so for unequal double angles A is not the same leg in both groups.
        s.A = p.A;
        s.L = p.B;
        s.e = p.e;
        s.t = p.t;
        s.x = p.x;
        s.Y0 = p.Y0;
        break;
    }
    case Perfil::Caixao_Soldado: {
        const auto& p = dc.Perfil_Caixa_Flexao;
        modulos(p);
        s.d = p.B;
        s.h = p.B - 2 * p.tf;
        s.bf = p.A;
        s.tf = p.tf;
        s.tw = p.tw;
        s.e = p.e;
        break;
    }
    case Perfil::Retangular_Cheia: {
        const auto& p = dc.Perfil_Ret_Cheia_Flexao;
        modulos(p);
        // H lies along Y here, as B does in the axial group, so d is the height in both.
        s.d = p.H;
        s.bf = p.B;
        break;
    }
    case Perfil::Tubular_Circular: {
        const auto& p = dc.Perfil_Circ_Flexao;
        modulos(p);
        s.R = p.R;
        s.e = p.e;
        break;
    }
    default:
        // Leaves before janela is set, although modulos and the shape were never filled; callers
        // tell such a type by that flag.
        return;
    }
    s.janela = true;
}
}  // namespace

SecaoMomento secaoDoGrupo(const DesignCase& dc, int tipoPerfil, GrupoSecao grupo)
{
    SecaoMomento s;
    s.tipo = tipoPerfil;
    // These four belong to no group: they hold whatever was stored last in the design case,
    // whichever group is asked for.
    s.Ag = dc.Ag;
    s.Ix = dc.Ix;
    s.Iy = dc.Iy;
    s.Cw = dc.Cw;
    if (grupo == GrupoSecao::Axial)
        axial(dc, s);
    else
        flexao(dc, s);
    return s;
}

SecaoMomento secaoMomento(const DesignCase& dc)
{
    // Reads the flexure group whatever Tipo_Esforco says, so that group must hold the section in
    // use.
    return secaoDoGrupo(dc, dc.Tipo_Perfil, GrupoSecao::Flexao);
}
