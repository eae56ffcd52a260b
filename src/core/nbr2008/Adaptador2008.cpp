#include "Adaptador2008.h"

#include <algorithm>

#include "core/app/DesignCase.h"
#include "core/sections/TipoPerfil.h"

Entradas2008 entradas2008(const DesignCase& dc)
{
    Entradas2008 in;
    in.secao = secaoDoGrupo(dc, dc.Tipo_Perfil, grupoDoEsforco(dc.Tipo_Esforco));
    const auto& n = dc.Norma2008;
    auto& p = in.prop;
    if (n.J > 0) {
        p.J = n.J;
        p.origemJ = "digitado";
    } else if (in.secao.It > 0) {
        p.J = in.secao.It;
        p.origemJ = "It do perfil";
    } else {
        p.origemJ = "calculado das dimensões";
    }
    if (n.Cw > 0) {
        p.Cw = n.Cw;
        p.origemCw = "digitado";
    } else if (dc.Cw > 0) {
        p.Cw = dc.Cw;
        p.origemCw = "Cw do perfil";
    } else {
        p.origemCw = "calculado das dimensões";
    }
    auto& b = in.barra;
    b.KxLx = dc.Kx * dc.Lx;
    b.KyLy = dc.Ky * dc.Ly;
    b.KzLz = n.KzLz;
    b.Lx = dc.Lx;
    b.Ly = dc.Ly;
    b.Lb = dc.Lby;
    b.Cb = dc.Cb > 0 ? dc.Cb : 1.0;
    b.a = dc.a;
    b.An = dc.An;
    b.Ct = dc.Ct;
    b.Cmx = dc.Cmx > 0 ? dc.Cmx : 1.0;
    b.Cmy = dc.Cmy > 0 ? dc.Cmy : 1.0;
    b.momentosSegundaOrdem = n.momentosSegundaOrdem;
    b.mesaComprimida = dc.Mesa_Comprimida != 2;
    in.aco.fy = dc.fy;
    in.aco.fu = dc.fu;
    in.esforcos.Nd = dc.Nd;
    in.esforcos.Mdx = dc.Mdx;
    in.esforcos.Mdy = dc.Mdy;
    return in;
}

Resultado2008 verifica2008(const DesignCase& dc)
{
    return verifica2008(entradas2008(dc), dc.Tipo_Esforco);
}
