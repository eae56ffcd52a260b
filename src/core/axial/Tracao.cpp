#include "Tracao.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Etapas.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {
bool esforcoDeTracao(const DesignCase& dc)
{
    return dc.Tipo_Esforco == Esforco::Tracao || dc.Tipo_Esforco == Esforco::Flexotracao;
}
}  // namespace

double Escoamento_Secao_Bruta(double Ag, double fy) { return Const::phi * Ag * fy; }

namespace {
// Yielding of the gross section, kN.
double escoamento(double Ag, double fy) { return cfinite(Escoamento_Secao_Bruta(Ag, fy)); }
// Effective net area, cm²; no other source, so An = 0 gives 0.
double areaLiquidaEfetiva(double Ct, double An) { return cfinite(Ct * An); }
// Rupture of the effective net section, kN.
double ruptura(double Ae, double fu) { return cfinite(Const::phi_rup * Ae * fu); }

RegistroTracao entradas(double Ag, double An, double Ct, double fy, double fu)
{
    RegistroTracao r;
    r.Ag = Ag;
    r.An = An;
    r.Ct = Ct;
    r.fy = fy;
    r.fu = fu;
    return r;
}
}  // namespace

RegistroTracao Resistencia_Tracao(double Ag, double An, double Ct, double fy, double fu)
{
    RegistroTracao r = entradas(Ag, An, Ct, fy, fu);
    r.Nn_esc = escoamento(Ag, fy);
    r.Ae = areaLiquidaEfetiva(Ct, An);
    r.Nn_rup = ruptura(r.Ae, fu);
    return r;
}

void Resistencia_Tracao(DesignCase& dc)
{
    dc.Registros.tracao.reset();
    // Each value is stored as it is found: a fault keeps the earlier ones.
    RegistroTracao r = entradas(dc.Ag, dc.An, dc.Ct, dc.fy, dc.fu);
    r.Nn_esc = dc.Nn_esc = escoamento(dc.Ag, dc.fy);
    r.Ae = dc.Ae = areaLiquidaEfetiva(dc.Ct, dc.An);
    r.Nn_rup = dc.Nn_rup = ruptura(dc.Ae, dc.fu);
    dc.Registros.tracao = r;
}

std::string avisoAreaLiquida(const DesignCase& dc, char decimalSeparator)
{
    return "A área líquida An = " + fmt2(dc.An, decimalSeparator)
        + " cm² deve ser maior que zero e no máximo igual à área bruta Ag = "
        + fmt2(dc.Ag, decimalSeparator) + " cm².";
}

bool Calcula_Tracao(DesignCase& dc, UserDialogs& ui)
{
    while (!(dc.An > 0.0 && dc.An <= dc.Ag)) {
        RegistroTracao recusa;
        recusa.recusada = true;
        recusa.mensagem = avisoAreaLiquida(dc, ui.decimalSeparator());
        recusa.Ag = dc.Ag;
        recusa.An = dc.An;
        if (ui.retypeNetArea(recusa.mensagem))
            continue;
        dc.Registros.tracao = recusa;
        dc.Secao_do_An = SecaoAn::Anterior;
        return false;
    }
    Resistencia_Tracao(dc);
    return true;
}

bool Precisa_Dados_Adicionais(DesignCase& dc, PedidoAn quando)
{
    const bool tracao = esforcoDeTracao(dc);
    if (quando == PedidoAn::FimDoPerfil) {
        // A section has just been entered: a net area given before it, in
        // the chain of its own problem, is its own.
        if (!tracao) {
            dc.Secao_do_An = SecaoAn::Anterior;
            return false;
        }
        if (dc.Ct == 0)
            return true;
        if (dc.Secao_do_An == SecaoAn::PorVir) {
            dc.Secao_do_An = SecaoAn::Atual;
            return false;
        }
        return true;
    }
    if (!tracao)
        return false;
    if (dc.Ct == 0)
        return true;
    // Before the section is entered its end asks, if need be; with the
    // section kept, An must be its own.
    return dc.Etapa == Etapas::MesmoPerfil && dc.Secao_do_An != SecaoAn::Atual;
}

void Dados_Adicionais_Informados(DesignCase& dc, PedidoAn quando)
{
    const bool perfilPorVir = quando == PedidoAn::Esforco && dc.Etapa != Etapas::MesmoPerfil;
    dc.Secao_do_An = perfilPorVir ? SecaoAn::PorVir : SecaoAn::Atual;
}
