#include "Tracao.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {
bool esforcoDeTracao(const DesignCase& dc)
{
    return dc.Tipo_Esforco == Esforco::Tracao || dc.Tipo_Esforco == Esforco::Flexotracao;
}

// Stage 3: the conditions change and the section stays.
constexpr int etapaMesmoPerfil = 3;
}  // namespace

void Resistencia_Tracao(DesignCase& dc)
{
    // Yielding of the gross section, kN.
    dc.Nn_esc = cfinite(Const::phi * dc.Ag * dc.fy);
    // Effective net area, cm²; no other source, so An = 0 gives 0.
    dc.Ae = cfinite(dc.Ct * dc.An);
    // Rupture of the effective net section, kN.
    dc.Nn_rup = cfinite(Const::phi_rup * dc.Ae * dc.fu);
}

std::string avisoAreaLiquida(const DesignCase& dc, char decimalSeparator)
{
    return "A área líquida An = " + fmt2(dc.An, decimalSeparator)
        + " cm² deve ser maior que zero e no máximo igual à área bruta Ag = "
        + fmt2(dc.Ag, decimalSeparator) + " cm².";
}

bool Calcula_Tracao(DesignCase& dc, UserDialogs& ui)
{
    if (!(dc.An > 0.0 && dc.An <= dc.Ag)) {
        ui.message(avisoAreaLiquida(dc, ui.decimalSeparator()));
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
    return dc.Etapa == etapaMesmoPerfil && dc.Secao_do_An != SecaoAn::Atual;
}

void Dados_Adicionais_Informados(DesignCase& dc, PedidoAn quando)
{
    const bool perfilPorVir = quando == PedidoAn::Esforco && dc.Etapa != etapaMesmoPerfil;
    dc.Secao_do_An = perfilPorVir ? SecaoAn::PorVir : SecaoAn::Atual;
}
