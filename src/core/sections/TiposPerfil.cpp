/*
 * Builds the table of section kinds on first use, answers lookups in it and runs a section's steps
 * from its row. monta writes what differs per window: entries, properties routine, curve step and
 * adapter. The completa passes then fill in what depends on the type alone, plus the moment forms
 * and kept-section copies of the flexure rows. Rows hold function pointers instead of values, so
 * one table serves whichever DesignCase is passed in. A window calls antesDeLerSecao before
 * reading its entries and confirmaSecao after; each row's curve step falls in exactly one of the
 * two.
 */
#include "TipoPerfil.h"

#include <cstring>

#include "core/app/DesignCase.h"
#include "core/app/UserDialogs.h"
#include "core/flexure/Anexo_D.h"
#include "core/member_data/Esbeltez.h"
#include "core/nbr2008/Regras2008.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Propriedades.h"
#include "core/sections/Secao.h"

namespace {
using D = DesignCase;
using Ref = double& (*)(DesignCase&);

// The member pointer is a template argument, so each field gets its own plain function whose
// address fits Ref. It returns a reference into c, so one accessor serves both to read and to
// write the value.
template <auto M>
double& topo(DesignCase& c)
{
    return c.*M;
}
// G picks the group inside the state and M the field inside the group: with Perfil_Tubu and R the
// result is c.Perfil_Tubu.R. DIM builds the second pointer from the group's name plus _t, so a
// group used with it needs its struct named that way.
template <auto G, auto M>
double& grupo(DesignCase& c)
{
    return (c.*G).*M;
}

// A field of the type's group: its name gives the case-file key and the label.
#define DIM(G, M) #M, #M " = ", &grupo<&D::G, &D::G##_t::M>
// A table property of the state (Ag, Ix, Iy, ry, Cw).
#define PROP(M) #M, #M " = ", &topo<&D::M>

// DIM expands to the first three arguments (key, label, accessor), which is why calls seem to
// start at the edit name. Without a simbolo the entry is read and stored but gives no dimension
// line in the memorial, as with It and rt.
CampoSecao dim(const char* chave, const char* rotulo, Ref campo, const char* edit, int coluna, int linha,
               const char* simbolo = nullptr, const char* descricao = nullptr, Limpeza limpeza = Limpeza::Vazio,
               int ordemMemorial = 0)
{
    // The braces fill CampoSecao by position, and the parameters come in another order: limpeza is
    // near the end of the call but sits before campo in the struct. A field added in the middle of
    // the struct has to be added here and in prop at the same place.
    return {chave, true, edit, rotulo, coluna, linha, limpeza, campo, simbolo, descricao, ordemMemorial};
}
// doGrupo is false, so the value belongs to the state itself and not to the type's group. Such an
// entry has no memorial symbol, and its box is emptied once the section is completed.
CampoSecao prop(const char* chave, const char* rotulo, Ref campo, const char* edit, int coluna, int linha)
{
    return {chave, false, edit, rotulo, coluna, linha, Limpeza::Vazio, campo, nullptr, nullptr, 0};
}

// The properties typed from the section tables in the flexure windows of
// the rolled shapes and the unequal double angle: Ag, Ix, Iy under the four
// dimensions, Wx … Zy in the right column.
std::vector<CampoSecao> tabelaDePerfil(std::vector<CampoSecao> dimensoes, Ref Wx, Ref Wy, Ref It, Ref rt, Ref Zx,
                                       Ref Zy, std::vector<CampoSecao> proprias)
{
    // dimensoes is a by-value parameter, so moving it spares a second copy; it must not be read
    // after this line.
    std::vector<CampoSecao> c = std::move(dimensoes);
    // Rows 4 to 6 assume that the caller's dimensions take rows 0 to 3 of the left column. A fifth
    // dimension there would land on the row of Ag.
    c.push_back(prop(PROP(Ag), "Edit5", 0, 4));
    c.push_back(prop(PROP(Ix), "Edit6", 0, 5));
    c.push_back(prop(PROP(Iy), "Edit7", 0, 6));
    // The moduli go through dim and not prop because they are fields of the type's group. The key
    // is spelled out here while the accessor comes from the caller, so the two agree only if the
    // arguments arrive in the declared order.
    c.push_back(dim("Wx", "Wx = ", Wx, "Edit8", 1, 0));
    c.push_back(dim("Wy", "Wy = ", Wy, "Edit9", 1, 1));
    c.push_back(dim("It", "It = ", It, "Edit10", 1, 2));
    c.push_back(dim("rt", "rt = ", rt, "Edit11", 1, 3));
    c.push_back(dim("Zx", "Zx = ", Zx, "Edit12", 1, 4));
    c.push_back(dim("Zy", "Zy = ", Zy, "Edit13", 1, 5));
    // The vector's order is the window's order, so the type's own entries (d0, Cw, or x and Y0)
    // come after the common ones, whatever column and row they are placed at.
    c.insert(c.end(), proprias.begin(), proprias.end());
    return c;
}
// Gives the six accessors in the order of tabelaDePerfil's parameters, with It and rt between the
// W and the Z moduli. They share one type, so a swapped pair would still compile and store one
// modulus under the other's key.
#define MODULOS(G)                                                                                       \
    &grupo<&D::G, &D::G##_t::Wx>, &grupo<&D::G, &D::G##_t::Wy>, &grupo<&D::G, &D::G##_t::It>,           \
        &grupo<&D::G, &D::G##_t::rt>, &grupo<&D::G, &D::G##_t::Zx>, &grupo<&D::G, &D::G##_t::Zy>

// The property window of the rolled shapes and the angles: Ix, Iy (or ry), Ag.
std::vector<CampoSecao> propriedadesTabeladas(const char* editIx, CampoSecao segundo, const char* editAg)
{
    // Row 1 is left free for segundo, whose caller has to place it there. The edit names are those
    // of the property window: its Edit1 holds Ix, while Edit1 of the dimension window holds a
    // dimension.
    return {prop(PROP(Ix), editIx, 0, 0), segundo, prop(PROP(Ag), editAg, 0, 2)};
}

// The property window of a single angle: its principal axes, Ix the major
// one and Iy the minor one, about which it buckles.
std::vector<CampoSecao> propriedadesPrincipais(const char* editIx, const char* editIy, const char* editAg)
{
    // Only the labels are longer here, so they are written out instead of taken from PROP. The
    // keys stay Ix and Iy, the same names the other rows use for these fields.
    return {prop("Ix", "Ix (eixo principal de maior inércia) = ", &topo<&D::Ix>, editIx, 0, 0),
            prop("Iy", "Iy (eixo principal de menor inércia) = ", &topo<&D::Iy>, editIy, 0, 1),
            prop(PROP(Ag), editAg, 0, 2)};
}

// ---- Adapters: the group's dimensions under the generic symbols ----------

template <typename G>
void modulos(const G& p, SecaoMomento& s)
{
    // Works for any group that has these six field names. It copies what the group holds at that
    // moment and computes nothing, so a section read before the group is filled carries the
    // earlier values.
    s.Wx = p.Wx;
    s.Wy = p.Wy;
    s.Zx = p.Zx;
    s.Zy = p.Zy;
    s.It = p.It;
    s.rt = p.rt;
}
// Rolled I and U name their plates alike: H, B, D (flange), e (web).
template <typename G>
void laminado(const G& p, SecaoMomento& s)
{
    s.d = p.H;
    // The clear web is the height less both flanges, with no deduction for the root fillets: H =
    // 30 and D = 1.25 give h = 27.5.
    s.h = p.H - 2 * p.D;
    s.bf = p.B;
    s.tf = p.D;
    s.tw = p.e;
}

void hLaminado(const DesignCase& dc, SecaoMomento& s) { laminado(dc.Perfil_H_Lam, s); }
void hSoldado(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_H_Soldado;
    s.d = p.d;
    // The welded window has h as an entry of its own, so it is taken as typed and not derived from
    // d and tf as in the rolled shapes.
    s.h = p.h;
    s.bf = p.bf;
    s.tf = p.tf;
    s.tw = p.tw;
}
void uLaminado(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_U_Laminado;
    s.d = p.d;
    // The axial U group already uses the generic names, unlike the flexure one, so laminado does
    // not fit it. Only h is derived: d = 20 and tf = 0.9 give 18.2.
    s.h = p.d - 2 * p.tf;
    s.bf = p.bf;
    s.tf = p.tf;
    s.tw = p.tw;
}
void cantoneiraIguais(const DesignCase& dc, SecaoMomento& s)
{
    // The single entry A fills both legs, so routines that read A and L need no special case for
    // equal legs.
    s.A = s.L = dc.Cantoneira_Abas_Iguais.A;
    s.e = dc.Cantoneira_Abas_Iguais.e;
}
void cantoneiraDesiguais(const DesignCase& dc, SecaoMomento& s)
{
    // The window's B goes to L, the symbol for the other leg. t is left at 0, as a single angle
    // has no gap.
    s.A = dc.Cantoneira_Abas_Desiguais.A;
    s.L = dc.Cantoneira_Abas_Desiguais.B;
    s.e = dc.Cantoneira_Abas_Desiguais.e;
}
void duplaIguais(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Cantoneira_Dupla_Abas_Iguais;
    s.A = s.L = p.A;
    s.e = p.e;
    // The axial group calls the gap c and the flexure group calls it t; both end up in s.t.
    s.t = p.c;
}
void duplaDesiguais(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Cantoneira_Dupla_Abas_Desiguais;
    // A is the vertical leg in this axial window but the horizontal one in the flexure window. s.A
    // therefore follows the window and not a fixed direction, and code that needs the vertical leg
    // has to know which group was read.
    s.A = p.A;
    s.L = p.B;
    s.e = p.e;
    s.t = p.c;
}
// The box has the same field names in both groups, so one template serves both adapters. B = 40
// with tf = 1 gives a clear web h of 38.
template <typename G>
void caixa(const G& p, SecaoMomento& s)
{
    s.d = p.B;
    s.h = p.B - 2 * p.tf;
    s.bf = p.A;
    s.tf = p.tf;
    s.tw = p.tw;
    s.e = p.e;
}
void caixao(const DesignCase& dc, SecaoMomento& s) { caixa(dc.Perfil_Caixa, s); }
void tuboRetangular(const DesignCase& dc, SecaoMomento& s)
{
    // The tube has a single wall thickness, which goes to e. h, tf and tw stay 0, so a rule for
    // this type has to work from d, bf and e.
    s.d = dc.Perfil_Retangul.B;
    s.bf = dc.Perfil_Retangul.A;
    s.e = dc.Perfil_Retangul.e;
}
void retangularCheia(const DesignCase& dc, SecaoMomento& s)
{
    // In the axial group B is the height and A the width. The flexure group uses B for the width,
    // so the two adapters for the solid rectangle cannot share code.
    s.d = dc.Perfil_Ret_Cheia.B;
    s.bf = dc.Perfil_Ret_Cheia.A;
}
void tuboCircular(const DesignCase& dc, SecaoMomento& s)
{
    // R is the outer radius and d stays 0, so a rule that needs the diameter has to take 2R.
    s.R = dc.Perfil_Tubu.R;
    s.e = dc.Perfil_Tubu.e;
}
// The diameter goes to d, not to R as in the tube. This type has no flexure row, so its moduli
// stay 0 in SecaoMomento.
void circularCheia(const DesignCase& dc, SecaoMomento& s) { s.d = dc.Perfil_Circular_Che.D; }

void hLaminadoFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_H_Lam_Flexao;
    // modulos and laminado write different fields, so their order does not matter.
    modulos(p, s);
    laminado(p, s);
    // d0 is the one dimension that the axial window lacks. A value of 0 means none was given,
    // which is also what its box is reset to.
    s.d0 = p.d0;
}
void hSoldadoFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_H_Soldado_Flexao;
    modulos(p, s);
    // Copied one by one because this group is already named with d, h, bf, tf and tw, which
    // laminado does not read.
    s.d = p.d;
    s.h = p.h;
    s.bf = p.bf;
    s.tf = p.tf;
    s.tw = p.tw;
    s.d0 = p.d0;
}
void uLaminadoFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_U_Flexao;
    modulos(p, s);
    // The flexure U names its plates H, B, D and e like the rolled I, so laminado applies here
    // although the axial U needs its own adapter.
    laminado(p, s);
    s.d0 = p.d0;
}
void duplaIguaisFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Cant_Dupla_Iguais_Flexao;
    modulos(p, s);
    s.A = p.A;
    // One leg entry again fills both symbols; x and Y0 exist only in the flexure groups of the
    // double angles and stay 0 when the axial group is read.
    s.L = p.A;
    s.e = p.e;
    s.t = p.t;
    s.x = p.x;
    s.Y0 = p.Y0;
}
void duplaDesiguaisFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Canto_Dupla_Desiguais_Flexao;
    modulos(p, s);
    // Here A is the horizontal leg and B the vertical one, the reverse of the axial adapter. The
    // legs are passed on as the window names them, without a swap.
    s.A = p.A;
    s.L = p.B;
    s.e = p.e;
    s.t = p.t;
    s.x = p.x;
    s.Y0 = p.Y0;
}
void caixaoFlexao(const DesignCase& dc, SecaoMomento& s)
{
    modulos(dc.Perfil_Caixa_Flexao, s);
    caixa(dc.Perfil_Caixa_Flexao, s);
}
void retangularCheiaFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_Ret_Cheia_Flexao;
    modulos(p, s);
    // H is the height and B the width in this group, so B goes to bf here but to d in the axial
    // adapter.
    s.d = p.H;
    s.bf = p.B;
}
void tuboCircularFlexao(const DesignCase& dc, SecaoMomento& s)
{
    const auto& p = dc.Perfil_Circ_Flexao;
    modulos(p, s);
    s.R = p.R;
    s.e = p.e;
}

// ---- Buckling-curve conditions ---------------------------------------------

CondicaoCurva sempre(const SecaoMomento&) { return CondicaoCurva::Sempre; }
// Takes its dimensions from the generic symbols, so the axial and the flexure row of the type
// share this one function although their groups differ.
CondicaoCurva curvaHLaminado(const SecaoMomento& s) { return condicaoHLaminado(s.d, s.bf, s.tf); }
// The flange thickness alone decides the condition for the welded shape, so only tf has to be
// filled before it is asked.
CondicaoCurva curvaHSoldado(const SecaoMomento& s) { return condicaoHSoldado(s.tf); }

// ---- A flexure section kept for the tension and compression efforts -------

void mantemHLaminado(DesignCase& dc)
{
    const auto& f = dc.Perfil_H_Lam_Flexao;
    // The braces assign by position, not by name, so the values must follow the field order of the
    // axial group. d0 and the moduli are left behind, as the axial window has no entries for them.
    dc.Perfil_H_Lam = {f.H, f.B, f.D, f.e};
}
void mantemHSoldado(DesignCase& dc)
{
    const auto& f = dc.Perfil_H_Soldado_Flexao;
    // The order is that of the axial group, with tw last. The flexure window lists tw third,
    // before bf and tf, so its order must not be copied here.
    dc.Perfil_H_Soldado = {f.d, f.h, f.bf, f.tf, f.tw};
}
void mantemULaminado(DesignCase& dc)
{
    // H height, B flange width, D flange thickness, e web thickness.
    const auto& f = dc.Perfil_U_Flexao;
    // The names change on the way: H = 20, B = 7.5, D = 1.1 and e = 0.8 become d = 20, bf = 7.5,
    // tf = 1.1 and tw = 0.8.
    dc.Perfil_U_Laminado = {f.H, f.B, f.D, f.e};
}
void mantemDuplaIguais(DesignCase& dc)
{
    const auto& f = dc.Cant_Dupla_Iguais_Flexao;
    // The gap t lands in c. x and Y0 have no counterpart in the axial group and are dropped.
    dc.Cantoneira_Dupla_Abas_Iguais = {f.A, f.e, f.t};
}
void mantemDuplaDesiguais(DesignCase& dc)
{
    // The flexure window's A is the horizontal leg and B the vertical one;
    // the axial window has them the other way round.
    const auto& f = dc.Canto_Dupla_Desiguais_Flexao;
    // The swap keeps each leg in its direction: A = 7.5 horizontal and B = 10 vertical become A =
    // 10 vertical and B = 7.5 horizontal. Copying A to A would turn the pair by a quarter turn and
    // no longer match Ix and Iy, which are kept.
    dc.Cantoneira_Dupla_Abas_Desiguais = {f.B, f.A, f.e, f.t};
}
void mantemCaixao(DesignCase& dc)
{
    const auto& f = dc.Perfil_Caixa_Flexao;
    // The web thickness comes before the flange thickness, as in both box windows.
    dc.Perfil_Caixa = {f.A, f.B, f.tw, f.tf, f.e};
}
void mantemRetangularCheia(DesignCase& dc)
{
    // Flexure: H along Y, B along X; axial: A along X, B along Y.
    const auto& f = dc.Perfil_Ret_Cheia_Flexao;
    // A flexure section with H = 20 and B = 10 becomes A = 10 and B = 20, so the height stays
    // along Y.
    dc.Perfil_Ret_Cheia = {f.B, f.H};
}
void mantemTuboCircular(DesignCase& dc)
{
    const auto& f = dc.Perfil_Circ_Flexao;
    dc.Perfil_Tubu = {f.R, f.e};
}

// The flexure rows' limit-state forms and kept sections.
void completaFlexao(std::vector<TipoSecao>& linhas)
{
    struct Flexao {
        TipoPerfil tipo;
        const RotinasMomento* momento;
        void (*mantem)(DesignCase&);
    };
    using T = TipoPerfil;
    // The rolled and welded I/H share one set of moment forms, and so do the two double angles.
    // Four types are absent because monta gives them no flexure row: both single angles, the
    // rectangular tube and the solid circle. The rows keep the addresses, so these objects have to
    // live as long as the table.
    const Flexao flexao[] = {
        {T::H_Laminado, &FormasMomento::I_H, mantemHLaminado},
        {T::H_Soldado, &FormasMomento::I_H, mantemHSoldado},
        {T::U_Laminado, &FormasMomento::U, mantemULaminado},
        {T::Cantoneira_Dupla_Abas_Iguais, &FormasMomento::Cantoneiras, mantemDuplaIguais},
        {T::Cantoneira_Dupla_Abas_Desiguais, &FormasMomento::Cantoneiras, mantemDuplaDesiguais},
        {T::Caixao_Soldado, &FormasMomento::Caixao, mantemCaixao},
        {T::Retangular_Cheia, &FormasMomento::Retangular, mantemRetangularCheia},
        {T::Tubular_Circular, &FormasMomento::Tubo, mantemTuboCircular},
    };
    // Rows are matched by type and group, so the order of the list above is free. Axial rows keep
    // momento and mantem null, and a flexure row without a match would too, so readers must test
    // for null.
    for (TipoSecao& l : linhas)
        for (const Flexao& f : flexao)
            if (l.grupo == GrupoSecao::Flexao && l.tipo == f.tipo) {
                l.momento = f.momento;
                l.mantem = f.mantem;
            }
}

// The local-buckling and shear rules of each type, in both groups.
void completaRegras(std::vector<TipoSecao>& linhas)
{
    struct Regras {
        RegraQ q;
        RegraCisalhamento cisalhamento;
    };
    using Q = RegraQ;
    using C = RegraCisalhamento;
    // Indexed by the number of Tipo_Perfil, so the entries must stand in enum order without gaps:
    // Caixao_Soldado = 7 takes the eighth one. A new type needs its entry here, or the loop below
    // reads past the end.
    const Regras regras[] = {
        /* H_Laminado */ {Q::MeiaMesa, C::Laminado},
        /* H_Soldado */ {Q::MeiaMesa, C::Soldado},
        /* U_Laminado */ {Q::MesaInteira, C::Laminado},
        /* Cantoneira_Abas_Iguais */ {Q::Cantoneira, C::Cantoneiras},
        /* Cantoneira_Abas_Desiguais */ {Q::Cantoneira, C::Cantoneiras},
        /* Cantoneira_Dupla_Abas_Iguais */ {Q::Cantoneira, C::Cantoneiras},
        /* Cantoneira_Dupla_Abas_Desiguais */ {Q::Cantoneira, C::Cantoneiras},
        /* Caixao_Soldado */ {Q::Caixao, C::Caixao},
        /* Tubular_Retangular */ {Q::TuboRetangular, C::Retangulo},
        /* Retangular_Cheia */ {Q::Cheia, C::Retangulo},
        /* Tubular_Circular */ {Q::TuboCircular, C::Tubo},
        /* Circular_Cheia */ {Q::Cheia, C::Tubo},
    };
    // The axial rows receive a shear rule too, although only flexure rows use it. Filling both
    // groups alike avoids a test on the group.
    for (TipoSecao& l : linhas) {
        l.regraQ = regras[l.tipoPerfil()].q;
        l.cisalhamento = regras[l.tipoPerfil()].cisalhamento;
    }
}

// The rules of NBR 8800:2008 of each type, in both groups.
void completa2008(std::vector<TipoSecao>& linhas)
{
    namespace R = Regras2008Perfil;
    // In enum order like the rules above, but with no type names beside the entries, so a
    // misplaced pointer is harder to spot. The two rows of a type end up pointing to the same
    // object.
    const Regras2008* const regras[] = {
        &R::H_Laminado, &R::H_Soldado, &R::U_Laminado, &R::Cantoneira_Abas_Iguais,
        &R::Cantoneira_Abas_Desiguais, &R::Cantoneira_Dupla_Abas_Iguais, &R::Cantoneira_Dupla_Abas_Desiguais,
        &R::Caixao_Soldado, &R::Tubular_Retangular, &R::Retangular_Cheia, &R::Tubular_Circular,
        &R::Circular_Cheia,
    };
    for (TipoSecao& l : linhas)
        l.norma2008 = regras[l.tipoPerfil()];
}

// The catalogue's shapes of each type, in both groups.
void completaCatalogo(std::vector<TipoSecao>& linhas)
{
    using C = FamiliaCatalogo;
    // The double angles take the families of the single ones, since the pair is made of two such
    // shapes. The six types with Nenhuma have no catalogue shapes. The order is again that of the
    // enum.
    const C familias[] = {
        /* H_Laminado */ C::LaminadoI,
        /* H_Soldado */ C::Nenhuma,
        /* U_Laminado */ C::U,
        /* Cantoneira_Abas_Iguais */ C::CantoneiraIguais,
        /* Cantoneira_Abas_Desiguais */ C::CantoneiraDesiguais,
        /* Cantoneira_Dupla_Abas_Iguais */ C::CantoneiraIguais,
        /* Cantoneira_Dupla_Abas_Desiguais */ C::CantoneiraDesiguais,
        /* Caixao_Soldado */ C::Nenhuma,
        /* Tubular_Retangular */ C::Nenhuma,
        /* Retangular_Cheia */ C::Nenhuma,
        /* Tubular_Circular */ C::Nenhuma,
        /* Circular_Cheia */ C::Nenhuma,
    };
    for (TipoSecao& l : linhas)
        l.catalogo = familias[l.tipoPerfil()];
}

// Each row is filled by position, up to condicaoCurva; the fields after it keep their defaults
// until the completa passes run. The rows of this function alone are therefore incomplete and
// should be reached through tiposSecao.
std::vector<TipoSecao> monta()
{
    using T = TipoPerfil;
    // The short names do not clash with a field called A: DIM turns its argument into text and
    // into a qualified member name, and neither looks at this local constant.
    constexpr GrupoSecao A = GrupoSecao::Axial;
    constexpr GrupoSecao F = GrupoSecao::Flexao;
    // Used for the d0 entries, where 0 is a valid answer meaning none given, so the box goes back
    // to 0 instead of being emptied.
    constexpr Limpeza zero = Limpeza::Zero;
    // The curve step has to suit the condition. Rows with sempre need no dimension, so the axial
    // ones can run it in AntesDeLer. The I/H conditions read the plates, so those rows must use a
    // later step, or the rule would see the dimensions of the section before. Rows without a
    // properties routine are the flexure windows where Ag, Ix, Iy and the moduli are typed.
    return {
        // Axial windows: dimensions, then a property window for the rolled
        // shapes and the angles.
        {T::H_Laminado, A, "Perfil_H_Lam", "TPerfil_H_La", "TPerfil_H_La1",
         {dim(DIM(Perfil_H_Lam, H), "Edit1", 0, 0, "H", "Altura"),
          dim(DIM(Perfil_H_Lam, B), "Edit2", 0, 1, "B", "Largura da mesa"),
          dim(DIM(Perfil_H_Lam, D), "Edit3", 0, 2, "D", "Espessura da mesa"),
          dim(DIM(Perfil_H_Lam, e), "Edit4", 0, 3, "e", "Espessura da alma")},
         propriedadesTabeladas("Edit1", prop(PROP(Iy), "Edit3", 0, 1), "Edit15"), false, Raios_de_Giracao,
         MomentoCurva::AposEsbeltez, hLaminado, curvaHLaminado},
        {T::H_Soldado, A, "Perfil_H_Soldado", "TPerfil_H_Sol", nullptr,
         {dim(DIM(Perfil_H_Soldado, d), "Edit1", 0, 0, "d", "Altura"),
          dim(DIM(Perfil_H_Soldado, h), "Edit2", 0, 1, "h", "Altura da alma"),
          dim(DIM(Perfil_H_Soldado, bf), "Edit3", 0, 2, "b_f", "Largura da mesa"),
          dim(DIM(Perfil_H_Soldado, tf), "Edit4", 0, 3, "t_f", "Espessura da mesa"),
          dim(DIM(Perfil_H_Soldado, tw), "Edit5", 0, 4, "t_w", "Espessura da alma")},
         {}, false, Propriedades_H_Soldado, MomentoCurva::AposPropriedades, hSoldado, curvaHSoldado},
        {T::U_Laminado, A, "Perfil_U_Laminado", "TPerfil_U_Lam", "TPerfil_U_Lam1",
         {dim(DIM(Perfil_U_Laminado, d), "Edit1", 0, 0, "d", "Altura"),
          dim(DIM(Perfil_U_Laminado, bf), "Edit2", 0, 1, "b_f", "Largura da mesa"),
          dim(DIM(Perfil_U_Laminado, tf), "Edit3", 0, 2, "t_f", "Espessura da mesa"),
          dim(DIM(Perfil_U_Laminado, tw), "Edit4", 0, 3, "t_w", "Espessura da alma")},
         propriedadesTabeladas("Edit1", prop("Iy", "Iy= ", &topo<&D::Iy>, "Edit3", 0, 1), "Edit6"), false,
         Raios_de_Giracao, MomentoCurva::AntesDeLer, uLaminado, sempre},
        {T::Cantoneira_Abas_Iguais, A, "Cantoneira_Abas_Iguais", "TCant_Abas_Iguais", "TCant_Abas_Iguais1",
         {dim(DIM(Cantoneira_Abas_Iguais, A), "Edit1", 0, 0, "A", "Aba"),
          dim(DIM(Cantoneira_Abas_Iguais, e), "Edit2", 0, 1, "e", "Espessura")},
         propriedadesPrincipais("Edit1", "Edit4", "Edit5"), false, Raios_de_Giracao, MomentoCurva::AntesDeLer,
         cantoneiraIguais, sempre},
        {T::Cantoneira_Abas_Desiguais, A, "Cantoneira_Abas_Desiguais", "TCant_Abas_Desiguais",
         "TCant_Abas_Desiguais1",
         {dim(DIM(Cantoneira_Abas_Desiguais, A), "Edit1", 0, 0, "A", "Aba maior"),
          dim(DIM(Cantoneira_Abas_Desiguais, B), "Edit2", 0, 1, "B", "Aba menor"),
          dim(DIM(Cantoneira_Abas_Desiguais, e), "Edit3", 0, 2, "e", "Espessura")},
         propriedadesPrincipais("Edit1", "Edit3", "Edit5"), false, Raios_de_Giracao, MomentoCurva::AntesDeLer,
         cantoneiraDesiguais, sempre},
        {T::Cantoneira_Dupla_Abas_Iguais, A, "Cantoneira_Dupla_Abas_Iguais", "TCant_Dup_Abas_Iguais",
         "TCant_Dup_Abas_Iguais1",
         {dim(DIM(Cantoneira_Dupla_Abas_Iguais, A), "Edit1", 0, 0, "A", "Aba"),
          dim(DIM(Cantoneira_Dupla_Abas_Iguais, e), "Edit2", 0, 1, "e", "Espessura"),
          dim(DIM(Cantoneira_Dupla_Abas_Iguais, c), "Edit3", 0, 2, "c", "Espaçamento")},
         propriedadesTabeladas("Edit1", prop(PROP(ry), "Edit2", 0, 1), "Edit3"), false,
         Raios_Cantoneira_Dupla_Iguais, MomentoCurva::AntesDeLer, duplaIguais, sempre},
        {T::Cantoneira_Dupla_Abas_Desiguais, A, "Cantoneira_Dupla_Abas_Desiguais", "TCant_Dup_Abas_Desiguais",
         "TCant_Dup_Abas_Desiguais1",
         {dim(DIM(Cantoneira_Dupla_Abas_Desiguais, A), "Edit1", 0, 0, "A", "Aba vertical"),
          dim(DIM(Cantoneira_Dupla_Abas_Desiguais, B), "Edit2", 0, 1, "B", "Aba horizontal"),
          dim(DIM(Cantoneira_Dupla_Abas_Desiguais, e), "Edit3", 0, 2, "e", "Espessura"),
          dim(DIM(Cantoneira_Dupla_Abas_Desiguais, c), "Edit4", 0, 3, "c", "Espaçamento")},
         propriedadesTabeladas("Edit1", prop(PROP(Iy), "Edit2", 0, 1), "Edit3"), false, Raios_de_Giracao,
         MomentoCurva::AntesDeLer, duplaDesiguais, sempre},
        {T::Caixao_Soldado, A, "Perfil_Caixa", "TPerfil_Caixao", nullptr,
         {dim(DIM(Perfil_Caixa, A), "Edit1", 0, 0, "A", "Largura da mesa"),
          dim(DIM(Perfil_Caixa, B), "Edit2", 0, 1, "B", "Altura"),
          dim(DIM(Perfil_Caixa, tw), "Edit3", 0, 2, "t_w", "Espessura da alma"),
          dim(DIM(Perfil_Caixa, tf), "Edit4", 0, 3, "t_f", "Espessura da mesa"),
          dim(DIM(Perfil_Caixa, e), "Edit5", 0, 4, "e", "Projeção da mesa")},
         {}, false, Propriedades_Caixa, MomentoCurva::AntesDeLer, caixao, sempre},
        {T::Tubular_Retangular, A, "Perfil_Retangul", "TPerfil_Retangular", nullptr,
         {dim(DIM(Perfil_Retangul, A), "Edit1", 0, 0, "A", "Largura"),
          dim(DIM(Perfil_Retangul, B), "Edit2", 0, 1, "B", "Altura"),
          dim(DIM(Perfil_Retangul, e), "Edit3", 0, 2, "e", "Espessura da parede")},
         {}, false, Propriedades_Retangul, MomentoCurva::AntesDeLer, tuboRetangular, sempre},
        {T::Retangular_Cheia, A, "Perfil_Ret_Cheia", "TPerfil_Retangular_Cheia", nullptr,
         {dim(DIM(Perfil_Ret_Cheia, A), "Edit1", 0, 0, "A", "Largura"),
          dim(DIM(Perfil_Ret_Cheia, B), "Edit2", 0, 1, "B", "Altura")},
         {}, false, Propriedades_Ret_Cheia, MomentoCurva::AntesDeLer, retangularCheia, sempre},
        {T::Tubular_Circular, A, "Perfil_Tubu", "TPerfil_Tubular", nullptr,
         {dim(DIM(Perfil_Tubu, R), "Edit1", 0, 0, "R", "Raio externo"),
          dim(DIM(Perfil_Tubu, e), "Edit2", 0, 1, "e", "Espessura da parede")},
         {}, false, Propriedades_Tubu, MomentoCurva::AntesDeLer, tuboCircular, sempre},
        {T::Circular_Cheia, A, "Perfil_Circular_Che", "TPerfil_Circular_Cheia", nullptr,
         {dim(DIM(Perfil_Circular_Che, D), "Edit1", 0, 0, "D", "Diâmetro")},
         {}, false, Propriedades_Circular_Che, MomentoCurva::AntesDeLer, circularCheia, sempre},

        // Flexure windows.
        {T::H_Laminado, F, "Perfil_H_Lam_Flexao", "TPerfil_H_La_Flexao", nullptr,
         tabelaDePerfil({dim(DIM(Perfil_H_Lam_Flexao, H), "Edit1", 0, 0, "H", "Altura"),
                         dim(DIM(Perfil_H_Lam_Flexao, B), "Edit2", 0, 1, "B", "Largura da mesa"),
                         dim(DIM(Perfil_H_Lam_Flexao, D), "Edit3", 0, 2, "D", "Espessura da mesa"),
                         dim(DIM(Perfil_H_Lam_Flexao, e), "Edit4", 0, 3, "e", "Espessura da alma")},
                        MODULOS(Perfil_H_Lam_Flexao),
                        {dim(DIM(Perfil_H_Lam_Flexao, d0), "Edit18", 1, 6, "d_0", "Valor d0", zero)}),
         {}, false, nullptr, MomentoCurva::AposPropriedades, hLaminadoFlexao, curvaHLaminado},
        {T::H_Soldado, F, "Perfil_H_Soldado_Flexao", "TPerfil_H_Sol_Flexao", nullptr,
         // The memorial lists the web after the flanges, as the axial window.
         {dim(DIM(Perfil_H_Soldado_Flexao, d), "Edit1", 0, 0, "d", "Altura", Limpeza::Vazio, 1),
          dim(DIM(Perfil_H_Soldado_Flexao, h), "Edit2", 0, 1, "h", "Altura da alma", Limpeza::Vazio, 2),
          dim(DIM(Perfil_H_Soldado_Flexao, tw), "Edit3", 0, 2, "t_w", "Espessura da alma", Limpeza::Vazio, 5),
          dim(DIM(Perfil_H_Soldado_Flexao, bf), "Edit4", 0, 3, "b_f", "Largura da mesa", Limpeza::Vazio, 3),
          dim(DIM(Perfil_H_Soldado_Flexao, tf), "Edit5", 0, 4, "t_f", "Espessura da mesa", Limpeza::Vazio, 4),
          dim(DIM(Perfil_H_Soldado_Flexao, It), "Edit6", 1, 0),
          dim(DIM(Perfil_H_Soldado_Flexao, rt), "Edit7", 1, 1),
          dim(DIM(Perfil_H_Soldado_Flexao, d0), "Edit14", 1, 2, "d_0", "Valor d0", zero, 6)},
         {}, false, Propriedades_H_Soldado_Flexao, MomentoCurva::AntesDaEsbeltez, hSoldadoFlexao, curvaHSoldado},
        {T::U_Laminado, F, "Perfil_U_Flexao", "TPerfil_U_Lam_Flexao", nullptr,
         tabelaDePerfil({dim(DIM(Perfil_U_Flexao, H), "Edit1", 0, 0, "H", "Altura"),
                         dim(DIM(Perfil_U_Flexao, B), "Edit2", 0, 1, "B", "Largura da mesa"),
                         dim(DIM(Perfil_U_Flexao, D), "Edit3", 0, 2, "D", "Espessura da mesa"),
                         dim(DIM(Perfil_U_Flexao, e), "Edit4", 0, 3, "e", "Espessura da alma")},
                        MODULOS(Perfil_U_Flexao),
                        {prop(PROP(Cw), "Edit14", 1, 6),
                         dim(DIM(Perfil_U_Flexao, d0), "Edit18", 0, 7, "d_0", "Valor d0", zero)}),
         {}, false, nullptr, MomentoCurva::AposPropriedades, uLaminadoFlexao, sempre},
        {T::Cantoneira_Dupla_Abas_Iguais, F, "Cant_Dupla_Iguais_Flexao", "TCantoneira_Dupla_Iguais_Flexao", nullptr,
         {dim(DIM(Cant_Dupla_Iguais_Flexao, A), "Edit1", 0, 0, "A", "Aba"),
          dim(DIM(Cant_Dupla_Iguais_Flexao, e), "Edit2", 0, 1, "e", "Espessura"),
          dim(DIM(Cant_Dupla_Iguais_Flexao, t), "Edit3", 0, 2, "t", "Espaçamento"),
          prop(PROP(Ag), "Edit4", 0, 3), prop(PROP(Ix), "Edit5", 0, 4), prop(PROP(Iy), "Edit6", 0, 5),
          dim(DIM(Cant_Dupla_Iguais_Flexao, Wx), "Edit7", 0, 6),
          dim(DIM(Cant_Dupla_Iguais_Flexao, Wy), "Edit8", 1, 0),
          dim(DIM(Cant_Dupla_Iguais_Flexao, It), "Edit9", 1, 1),
          dim(DIM(Cant_Dupla_Iguais_Flexao, rt), "Edit10", 1, 2),
          dim(DIM(Cant_Dupla_Iguais_Flexao, Zx), "Edit11", 1, 3),
          dim(DIM(Cant_Dupla_Iguais_Flexao, Zy), "Edit12", 1, 4),
          dim(DIM(Cant_Dupla_Iguais_Flexao, Y0), "Edit13", 0, 7, "Y_0", "Distância Y0"),
          // x keeps its text when the section is completed.
          dim(DIM(Cant_Dupla_Iguais_Flexao, x), "Edit14", 1, 7, "x", "Distância x", Limpeza::Mantem)},
         {}, true, nullptr, MomentoCurva::AposPropriedades, duplaIguaisFlexao, sempre},
        {T::Cantoneira_Dupla_Abas_Desiguais, F, "Canto_Dupla_Desiguais_Flexao", "TCantoneira_Dupla_Desiguais_Flexao",
         nullptr,
         tabelaDePerfil({dim(DIM(Canto_Dupla_Desiguais_Flexao, A), "Edit1", 0, 0, "A", "Aba horizontal"),
                         dim(DIM(Canto_Dupla_Desiguais_Flexao, B), "Edit2", 0, 1, "B", "Aba vertical"),
                         dim(DIM(Canto_Dupla_Desiguais_Flexao, e), "Edit3", 0, 2, "e", "Espessura"),
                         dim(DIM(Canto_Dupla_Desiguais_Flexao, t), "Edit4", 0, 3, "t", "Espaçamento")},
                        MODULOS(Canto_Dupla_Desiguais_Flexao),
                        {dim(DIM(Canto_Dupla_Desiguais_Flexao, x), "Edit14", 0, 7, "x", "Distância x"),
                         dim(DIM(Canto_Dupla_Desiguais_Flexao, Y0), "Edit15", 1, 6, "Y_0", "Distância Y0")}),
         {}, true, nullptr, MomentoCurva::AposPropriedades, duplaDesiguaisFlexao, sempre},
        {T::Caixao_Soldado, F, "Perfil_Caixa_Flexao", "TPerfil_Caixao_Flexao", nullptr,
         {dim(DIM(Perfil_Caixa_Flexao, A), "Edit1", 0, 0, "A", "Largura da mesa"),
          dim(DIM(Perfil_Caixa_Flexao, B), "Edit2", 0, 1, "B", "Altura"),
          dim(DIM(Perfil_Caixa_Flexao, tw), "Edit3", 0, 2, "t_w", "Espessura da alma"),
          dim(DIM(Perfil_Caixa_Flexao, tf), "Edit4", 0, 3, "t_f", "Espessura da mesa"),
          dim(DIM(Perfil_Caixa_Flexao, e), "Edit5", 0, 4, "e", "Projeção da mesa"),
          dim(DIM(Perfil_Caixa_Flexao, It), "Edit6", 0, 5), dim(DIM(Perfil_Caixa_Flexao, rt), "Edit7", 0, 6)},
         {}, false, Propriedades_Caixa_Flexao, MomentoCurva::AntesDaEsbeltez, caixaoFlexao, sempre},
        {T::Retangular_Cheia, F, "Perfil_Ret_Cheia_Flexao", "TPerfil_Retangular_Cheio_Flexao", nullptr,
         {dim(DIM(Perfil_Ret_Cheia_Flexao, H), "Edit1", 0, 0, "H", "Altura"),
          dim(DIM(Perfil_Ret_Cheia_Flexao, B), "Edit2", 0, 1, "B", "Largura"),
          dim(DIM(Perfil_Ret_Cheia_Flexao, It), "Edit3", 0, 2), dim(DIM(Perfil_Ret_Cheia_Flexao, rt), "Edit4", 0, 3),
          dim(DIM(Perfil_Ret_Cheia_Flexao, Zx), "Edit5", 0, 4), dim(DIM(Perfil_Ret_Cheia_Flexao, Zy), "Edit6", 0, 5)},
         {}, false, Propriedades_Ret_Cheia_Flexao, MomentoCurva::AntesDaEsbeltez, retangularCheiaFlexao, sempre},
        {T::Tubular_Circular, F, "Perfil_Circ_Flexao", "TPerfil_Circular_Flexao", nullptr,
         {dim(DIM(Perfil_Circ_Flexao, R), "Edit1", 0, 0, "R", "Raio externo"),
          dim(DIM(Perfil_Circ_Flexao, e), "Edit2", 0, 1, "e", "Espessura da parede"),
          dim(DIM(Perfil_Circ_Flexao, It), "Edit3", 0, 2), dim(DIM(Perfil_Circ_Flexao, rt), "Edit4", 0, 3),
          dim(DIM(Perfil_Circ_Flexao, Zx), "Edit5", 0, 4), dim(DIM(Perfil_Circ_Flexao, Zy), "Edit6", 0, 5)},
         {}, false, Propriedades_Circ_Flexao, MomentoCurva::AntesDaEsbeltez, tuboCircularFlexao, sempre},
    };
}
#undef DIM
#undef PROP
#undef MODULOS
}  // namespace

const std::vector<TipoSecao>& tiposSecao()
{
    // A local static is built once, at the first call, and C++ makes concurrent first calls wait
    // for it. Being const, the vector never reallocates, so the row pointers handed out by the
    // lookups stay valid until the program ends.
    static const std::vector<TipoSecao> tabela = [] {
        std::vector<TipoSecao> t = monta();
        // The four passes write different fields and can run in any order, but only after monta
        // has created the rows whose type they look at.
        completaFlexao(t);
        completaRegras(t);
        completa2008(t);
        completaCatalogo(t);
        return t;
    }();
    return tabela;
}

// The number is compared, never used as an index, so a value outside the enum such as -1 simply
// finds no row. Tubular_Retangular with Flexao gives null as well, so callers have to test the
// result.
const TipoSecao* tipoSecao(int tipoPerfil, GrupoSecao grupo)
{
    for (const TipoSecao& s : tiposSecao())
        if (s.tipoPerfil() == tipoPerfil && s.grupo == grupo)
            return &s;
    return nullptr;
}

FamiliaCatalogo familiaCatalogo(int tipoPerfil)
{
    // The axial group is asked because each type has a row there, while four have none in flexure;
    // asking Flexao would give Nenhuma for the single angles.
    const TipoSecao* s = tipoSecao(tipoPerfil, GrupoSecao::Axial);
    return s ? s->catalogo : FamiliaCatalogo::Nenhuma;
}

GrupoSecao grupoDoEsforco(int tipoEsforco)
{
    // Just these two efforts are axial; any other number, even one outside the known efforts, is
    // taken as Flexao.
    return tipoEsforco == Esforco::Tracao || tipoEsforco == Esforco::Compressao ? GrupoSecao::Axial
                                                                              : GrupoSecao::Flexao;
}

const TipoSecao* tipoSecaoDaJanela(const char* objectName)
{
    // Names are compared in full, so TPerfil_H_La and TPerfil_H_La1 stay apart, yet both lead to
    // the same row. janelaPropriedades is tested first because strcmp must not get a null pointer;
    // for the same reason objectName must not be null.
    for (const TipoSecao& s : tiposSecao())
        if (std::strcmp(s.janela, objectName) == 0
            || (s.janelaPropriedades && std::strcmp(s.janelaPropriedades, objectName) == 0))
            return &s;
    return nullptr;
}

void antesDeLerSecao(DesignCase& dc, const TipoSecao& secao)
{
    // confirmaSecao has no branch for AntesDeLer, so a section of such a row confirmed without
    // this call first would miss its curve step.
    if (secao.curva == MomentoCurva::AntesDeLer)
        Curva_Flambagem(dc, secao.tipoPerfil(), secao.grupo);
}

// The return value tells whether to go on, but a refusal undoes nothing: what the earlier steps
// wrote in dc stays there until the section is confirmed again. Of the curve branches below at
// most one runs, since a row has a single value in curva.
Desfecho confirmaSecao(DesignCase& dc, const TipoSecao& secao, UserDialogs& ui, const std::function<void()>& entre)
{
    // The properties come first because the slenderness steps further down need the radii and
    // inertias of this section, not those of the last one. The pointer is null where the window's
    // values are typed.
    if (secao.rotinaPropriedades)
        secao.rotinaPropriedades(dc);
    if (secao.curva == MomentoCurva::AposPropriedades)
        Curva_Flambagem(dc, secao.tipoPerfil(), secao.grupo);
    // The default argument is an empty function, and calling one would throw, hence the test.
    // Running it before the βx check means that whatever a window asks here is already answered
    // when that check reads dc.
    if (entre)
        entre();
    // A double angle whose compressed flange gives βx ≤ 0 would have a
    // negative critical moment: refused here, with the values to correct.
    if (const auto recusa = recusaBetaX(dc, ui.decimalSeparator())) {
        // recusa holds a text only when the section is refused. The separator was passed in so
        // that its numbers are written the way the user types them.
        ui.message(*recusa);
        return Desfecho::Recusada;
    }
    // Rows with this step reach it only after the βx check, whereas AposPropriedades rows have
    // already run the curve rule when that check refuses.
    if (secao.curva == MomentoCurva::AntesDaEsbeltez)
        Curva_Flambagem(dc, secao.tipoPerfil(), secao.grupo);
    // True means that the section was refused. The || stops at the first refusal, so Y is not
    // examined, and its dialogs do not appear, when X already failed.
    if (Esbeltez_X(dc, ui) || Esbeltez_Y(dc, ui))
        return Desfecho::Recusada;
    // Reached only when both directions were accepted, so a section refused for slenderness leaves
    // this curve step undone. The axial rolled I/H is the one row that waits until here.
    if (secao.curva == MomentoCurva::AposEsbeltez)
        Curva_Flambagem(dc, secao.tipoPerfil(), secao.grupo);
    return Desfecho::Segue;
}
