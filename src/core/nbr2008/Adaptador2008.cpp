/*
 * Turns the design-case state into the named inputs of the 2008 check and runs it. entradas2008
 * fills section, properties, member, steel and forces; the verifica2008 below hands them, with the
 * effort, to the overload that takes Entradas2008. Some inputs left at zero fall back to a
 * default, and for J and Cw the origin is kept as text that the memorial prints.
 */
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
        // p.J keeps its initial value here; only the origin text is set.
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
    // Zero or less counts as not given.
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
    // The design forces given: always those of the combined actions; of an
    // effort checked alone, only those the user gave.
    const bool combinado = dc.Tipo_Esforco == Esforco::Flexotracao || dc.Tipo_Esforco == Esforco::Flexocompressao;
    const auto dada = [combinado](bool informada, double v) { return combinado || informada ? v : 0.0; };
    in.esforcos.Nd = dada(dc.Informada.Nd, dc.Nd);
    in.esforcos.Mdx = dada(dc.Informada.Mdx, dc.Mdx);
    in.esforcos.Mdy = dada(dc.Informada.Mdy, dc.Mdy);
    // Shear needs its own mark even in a combined effort, unlike Nd, Mdx and Mdy.
    in.esforcos.Vdx = dc.Informada.Vdx ? dc.Vdx : 0.0;
    in.esforcos.Vdy = dc.Informada.Vdy ? dc.Vdy : 0.0;
    return in;
}

Resultado2008 verifica2008(const DesignCase& dc)
{
    return verifica2008(entradas2008(dc), dc.Tipo_Esforco);
}
