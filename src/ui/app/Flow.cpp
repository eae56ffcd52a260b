#include "Flow.h"

#include <QApplication>
#include <QString>
#include <iterator>

#include "Escolha.h"
#include "Principal.h"
#include "Windows.h"
#include "core/app/DesignCase.h"
#include "core/sections/Perfil_Mantido.h"
#include "core/sections/TipoPerfil.h"
#include "ui/sections/Perfil_H_Lam.h"
#include "ui/kit/MessageBoxes.h"
#include "ui/member_data/Traca3.h"

namespace {
// The data windows of each effort kind, in order; "TTracao3" stands for
// "Dados Adicionais", asked only when due.
const char* const dadosDoEsforco[][4] = {
    /* Tracao */ {"TTraComp1", "TTracao3"},
    /* Compressao */ {"TTraComp1"},
    /* Flexao */ {"TFlexao_01"},
    /* Cisalhamento */ {"TEnrijece"},
    /* Flexotracao */ {"TTraComp1", "TTracao3", "TFlexao_01", "TMomentos"},
    /* Flexocompressao */ {"TTraComp1", "TFlexao_01", "TMomentos", "TValoresdeCm"},
};

bool axial(int tipoEsforco) { return tipoEsforco == Esforco::Tracao || tipoEsforco == Esforco::Compressao; }

// A section entered in two windows. The dimension window waits in its own
// handler for the property window; it stays open, empty, when the property
// window ends without completing the section, so closing the property window
// is enough and the dimension window is never shown twice. Without either
// window open (the check ran from a buckling-length window) the dimension
// window is shown from here, and the caller goes on when it closes.
void voltaDimensoes(TPerfil_H_La* dimensoes, TPerfil_H_La* propriedades)
{
    if (propriedades->isVisible()) {
        propriedades->finish();
        return;
    }
    dimensoes->focoPrimeiroCampo();
    if (!dimensoes->isVisible())
        dimensoes->exec();
}

// A section computed in one window: it stays open, focus on its first field.
void focaPrimeiroCampo(TPerfil_H_La* janela)
{
    if (janela->isVisible())
        janela->focoPrimeiroCampo();
}

void rejeitaPerfilAxial(Windows& reg)
{
    const TipoSecao* secao = tipoSecao(reg.state.Tipo_Perfil, GrupoSecao::Axial);
    if (!secao)
        return;
    auto* dimensoes = qobject_cast<TPerfil_H_La*>(reg.find(QLatin1String(secao->janela)));
    if (secao->janelaPropriedades)
        voltaDimensoes(dimensoes, qobject_cast<TPerfil_H_La*>(reg.find(QLatin1String(secao->janelaPropriedades))));
    else
        focaPrimeiroCampo(dimensoes);
}

// Asks a window to close; one showing modally closes when its running
// handler returns. A window not on screen is left alone.
void fecha(QDialog* window)
{
    if (window && window->isVisible())
        window->done(QDialog::Accepted);
}
}  // namespace

void abrePrincipal(Windows& reg)
{
    reg.Form3->prepareStart();
    reg.Form3->exec();
}

bool pedeDadosDoEsforco(Windows& reg)
{
    const int esforco = reg.state.Tipo_Esforco;
    if (esforco < 0 || esforco >= static_cast<int>(std::size(dadosDoEsforco)))
        return true;
    for (const char* janela : dadosDoEsforco[esforco]) {
        if (!janela)
            break;
        const bool seguiu = QLatin1String(janela) == QLatin1String("TTracao3")
            ? Pede_Dados_Adicionais(reg, PedidoAn::Esforco)
            : execWindow(reg.find(QLatin1String(janela)));
        if (!seguiu)
            return false;
    }
    return true;
}

AberturaPerfil abreJanelaDoPerfil(Windows& reg)
{
    const DesignCase& dc = reg.state;
    // The same section under other conditions opens no section window.
    if (dc.Etapa < Etapas::Inicio || dc.Etapa > Etapas::OutroPerfil)
        return AberturaPerfil::Concluida;
    bool seguiu = true;
    if (axial(dc.Tipo_Esforco)) {
        seguiu = execWindow(reg.axialSectionWindow(dc.Tipo_Perfil));
    } else if (dc.Tipo_Esforco != Esforco::Nenhum && dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil <= 11) {
        if (!Windows::flexureApplies(dc.Tipo_Perfil))
            return AberturaPerfil::NaoAplicavel;
        seguiu = execWindow(reg.flexureSectionWindow(dc.Tipo_Perfil));
    }
    return seguiu ? AberturaPerfil::Concluida : AberturaPerfil::Cancelada;
}

void escolheProximoProcedimento(Windows& reg) { execWindow(reg.Escolha1); }

void preparaProcedimento(Windows& reg, Procedimento procedimento)
{
    TForm3& principal = *reg.Form3;
    DesignCase& dc = reg.state;
    switch (procedimento) {
    case Procedimento::RetornarAoInicio:
        principal.resetSectionList();
        principal.resetEffortList();
        principal.resetSteel();
        principal.entraNaEtapa(Etapas::RetornoAoInicio);
        break;
    case Procedimento::OutroPerfil:
        principal.resetSectionList();
        principal.resetSteel();
        principal.entraNaEtapa(Etapas::OutroPerfil);
        break;
    case Procedimento::MesmoPerfil:
        Mantem_Perfil(dc);
        principal.resetEffortList();
        principal.resetSteel();
        principal.entraNaEtapa(Etapas::MesmoPerfil);
        if (axial(dc.Tipo_Esforco)) {
            showMessage(QStringLiteral(
                "Somente poderá ser efetuado cálculos para esforços de tração e compressão"));
            principal.fillEffortList(true);
        } else {
            principal.fillEffortList(false);
        }
        break;
    }
}

void fixaTipoDePerfil(Windows& reg) { reg.Form3->fixaListaDePerfis(); }

void rejeitaPerfil(Windows& reg)
{
    switch (reg.state.Tipo_Esforco) {
    case Esforco::Tracao:
    case Esforco::Compressao:
        rejeitaPerfilAxial(reg);
        break;
    case Esforco::Flexotracao:
    case Esforco::Flexocompressao:
        // The flexure window of the current type closes; types without one,
        // or a window not open, leave nothing to do.
        fecha(reg.flexureSectionWindow(reg.state.Tipo_Perfil));
        break;
    default:
        break;
    }
}

void abandonaPerfil(Windows& reg)
{
    // Back to the stage where a section is chosen.
    reg.state.Etapa = Etapas::RetornoAoInicio;
    fecha(reg.find(QStringLiteral("TResultado2")));
    if (reg.state.Tipo_Esforco == Esforco::Compressao) {
        // The results window's hourglass is still up; the user types a new
        // section under the normal cursor.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        execWindow(reg.axialSectionWindow(reg.state.Tipo_Perfil));
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else {
        fecha(reg.flexureSectionWindow(reg.state.Tipo_Perfil));
    }
}

bool Pede_Dados_Adicionais(Windows& reg, PedidoAn quando)
{
    if (!Precisa_Dados_Adicionais(reg.state, quando))
        return true;
    // At a section's end, or with the section kept, An is checked against
    // its Ag as it is typed.
    if (auto* janela = static_cast<TTracao3*>(reg.find(QStringLiteral("TTracao3"))))
        janela->comparaComAg = reg.state.Ag > 0
            && (quando == PedidoAn::FimDoPerfil || reg.state.Etapa == Etapas::MesmoPerfil);
    if (!execWindow(reg.find(QStringLiteral("TTracao3"))))
        return false;
    Dados_Adicionais_Informados(reg.state, quando);
    return true;
}
