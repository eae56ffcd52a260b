#include "VerificacaoDireta.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/Format.h"
#include "core/axial/Tracao.h"
#include "core/case_file/CasoArquivo.h"
#include "core/case_file/Respostas.h"
#include "core/memorial/MemorialCaso.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Memorial2008.h"

#include <cmath>

namespace {
const char* const avisoDeEsbeltez = "Índice de Esbeltez em torno de";

// The case file's answers, noting each question the run asked; the design
// force of the effective width defaults to 0,9·Ag·fy of the section read.
class RespostasDiretas : public RespostasDoCaso {
public:
    RespostasDiretas(DesignCase& caso, char separador, std::vector<PerguntaRespondida>& perguntas)
        : RespostasDoCaso(caso, separador), caso_(caso), perguntas_(perguntas)
    {
    }

    bool ask(Pergunta pergunta, const std::string& text) override
    {
        const bool sim = RespostasDoCaso::ask(pergunta, text);
        perguntas_.push_back({text, sim ? "Sim" : "Não"});
        return sim;
    }
    void askDesignForce() override
    {
        if (!(caso_.Nd_E > 0))
            caso_.Nd_E = caso_.Nd > 0 ? caso_.Nd : Escoamento_Secao_Bruta(caso_.Ag, caso_.fy);
        perguntas_.push_back({"Força normal de cálculo para a largura efetiva (anexo E)",
                              "Nd = " + fmt2(caso_.Nd_E, decimalSeparator()) + " kN"});
    }

private:
    DesignCase& caso_;
    std::vector<PerguntaRespondida>& perguntas_;
};
}  // namespace

namespace {
// A comparison row's name as the 1986 limit states are named: "FLT em x"
// as "FLT em torno de X", "Flambagem em torno de y" as "flambagem em torno
// de Y".
std::string comoEstadoLimite(std::string s)
{
    if (s.size() > 1 && s[0] >= 'A' && s[0] <= 'Z' && !(s[1] >= 'A' && s[1] <= 'Z'))
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    for (const char* eixo : {" em x", " em y"})
        if (const auto p = s.find(eixo); p != std::string::npos && p + 5 == s.size())
            s = s.substr(0, p) + " em torno de " + static_cast<char>(eixo[4] - 'a' + 'A');
    const std::string emTorno = " em torno de ";
    if (s.size() == s.rfind(emTorno) + emTorno.size() + 1 && (s.back() == 'x' || s.back() == 'y'))
        s.back() = static_cast<char>(s.back() - 'a' + 'A');
    return s;
}

// The 2008 check of the member the 1986 run left in the state.
void verifica2008Direto(CasoDireto& d, char separador, bool comMemorial)
{
    Edicao2008Direta& e = d.e2008;
    const DesignCase& dc = d.verificado.caso;
    try {
        const Entradas2008 in = entradas2008(dc);
        const Resultado2008 r = verifica2008(in, dc.Tipo_Esforco);
        e.comparacao = montaComparacao(dc, d.verificado.resultado, r, separador);
        e.comparada = e.comparacao.v2008.temValor;
        e.razao = e.comparacao.v2008.razao;
        // The governing row; of bending, about the axis whose ratio is larger.
        std::string eixo;
        if (r.momento && r.interacao == std::nullopt) {
            const double rx = r.momento->MRdx > 0 ? std::fabs(in.esforcos.Mdx) / r.momento->MRdx : 0;
            const double ry = r.momento->MRdy > 0 ? std::fabs(in.esforcos.Mdy) / r.momento->MRdy : 0;
            eixo = ry > rx ? " em y" : " em x";
        }
        for (const LinhaComparacao& l : e.comparacao.linhas)
            if (l.governa2008 && !l.resistencia && (eixo.empty() || l.nome.find(eixo) != std::string::npos)) {
                e.estadoLimite = comoEstadoLimite(l.nome);
                break;
            }
        if (r.interacao)
            e.estadoLimite = "interação de força normal e momentos";
        if (comMemorial)
            e.memorial = Monta_Memorial2008(dc, in, r, separador);
        e.ok = true;
    } catch (const FloatingPointFault& f) {
        e.erro = std::string("cálculo pela NBR 8800:2008 interrompido: ") + textoFalha(f.kind());
    }
}
}  // namespace

void respostasPadrao(DesignCase& entrada)
{
    if (entrada.Resposta_Esbeltez != Const::Sim && entrada.Resposta_Esbeltez != Const::Nao)
        entrada.Resposta_Esbeltez = Const::Sim;
    if (entrada.Mesa_Comprimida != 1 && entrada.Mesa_Comprimida != 2)
        entrada.Mesa_Comprimida = 1;
}

CasoDireto verificaDireto(const DesignCase& entrada, char separador, bool comMemorial, bool com2008)
{
    CasoDireto d;
    CasoVerificado& v = d.verificado;
    DesignCase caso = entrada;
    respostasPadrao(caso);
    caso.Secao_do_An = SecaoAn::Atual;
    if ((d.recusa = verificaCaso(caso)))
        return d;
    const EscritaCaso escrita = escreveCaso(caso);
    if (!escrita.ok) {
        v.erro = escrita.erro;
        return d;
    }
    LeituraCaso lido = leCaso(escrita.texto, "", separador);
    if (!lido.ok) {
        v.erro = lido.erro;
        return d;
    }
    v.caso = lido.caso;
    v.aco = lido.aco;
    v.avisos = std::move(lido.avisos);
    // The section's own steps asked only whether to go on above the
    // slenderness limit, after saying so.
    for (const std::string& aviso : v.avisos)
        if (aviso.rfind(avisoDeEsbeltez, 0) == 0)
            d.perguntas.push_back({aviso + " Deseja continuar com este perfil?",
                                   caso.Resposta_Esbeltez == Const::Sim ? "Sim" : "Não"});
    // The design forces a case file does not yet carry for every effort.
    v.caso.Nd = caso.Nd;
    v.caso.Mdx = caso.Mdx;
    v.caso.Mdy = caso.Mdy;
    v.caso.Vdx = caso.Vdx;
    v.caso.Vdy = caso.Vdy;
    // A force typed in the direct window (not zero) is a design force given.
    auto& inf = v.caso.Informada;
    inf.Nd = caso.Informada.Nd || caso.Nd != 0;
    inf.Mdx = caso.Informada.Mdx || caso.Mdx != 0;
    inf.Mdy = caso.Informada.Mdy || caso.Mdy != 0;
    inf.Vdx = caso.Informada.Vdx || caso.Vdx != 0;
    inf.Vdy = caso.Informada.Vdy || caso.Vdy != 0;
    RespostasDiretas respostas(v.caso, separador, d.perguntas);
    try {
        v.resultado = Calcula_Resultados(v.caso, respostas);
    } catch (const FloatingPointFault& f) {
        v.erro = textoFalha(f.kind());
    } catch (const RespostaAusente& r) {
        v.erro = r.what();
    }
    v.avisos.insert(v.avisos.end(), respostas.mensagens.begin(), respostas.mensagens.end());
    if (v.erro.empty() && !v.resultado.calculado)
        v.erro = v.avisos.empty() ? std::string("o cálculo não deu resultado.") : v.avisos.back();
    v.ok = v.erro.empty();
    if (v.ok && comMemorial) {
        try {
            d.memorial = Monta_Memorial(v.caso, v.resultado, separador);
        } catch (const FloatingPointFault& f) {
            v.erro = textoFalha(f.kind());
            v.ok = false;
        }
    }
    if (v.ok && com2008)
        verifica2008Direto(d, separador, comMemorial);
    return d;
}
