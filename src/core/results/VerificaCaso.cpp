/*
 * Turns case text or a case file into a checked result. Both entry points read the case and hand
 * it to calcula, which runs the calculation with the answers the case carries. A reading error, a
 * stopped calculation and a run without a result all return erro with ok still false.
 */
#include "VerificaCaso.h"

#include "core/app/Checked.h"
#include "core/case_file/CasoArquivo.h"
#include "core/case_file/Respostas.h"

namespace {
CasoVerificado calcula(LeituraCaso lido, const std::string& nome, char separador)
{
    CasoVerificado v;
    if (!lido.ok) {
        v.erro = lido.erro;
        v.avisos = std::move(lido.avisos);
        return v;
    }
    v.caso = lido.caso;
    v.aco = lido.aco;
    v.avisos = std::move(lido.avisos);
    RespostasDoCaso respostas(v.caso, separador);
    // Captures by reference, so it picks up the messages gathered until the stop. When
    // Calcula_Resultados throws, resultado keeps its defaults, while caso and aco are already
    // filled.
    const auto falha = [&](const std::string& problema) {
        v.erro = "Não foi possível verificar o caso \"" + nome + "\": " + problema;
        v.avisos.insert(v.avisos.end(), respostas.mensagens.begin(), respostas.mensagens.end());
        return v;
    };
    try {
        v.resultado = Calcula_Resultados(v.caso, respostas);
    } catch (const FloatingPointFault& f) {
        return falha(textoFalha(f.kind()));
    } catch (const RespostaAusente& r) {
        return falha(std::string(r.what()) + ".");
    }
    if (!v.resultado.calculado) {
        // The message that stopped the check is the error, said once.
        std::string problema = "o cálculo não deu resultado.";
        if (!respostas.mensagens.empty()) {
            problema = respostas.mensagens.back();
            // Must go before falha copies the list, or avisos would repeat the text of erro.
            respostas.mensagens.pop_back();
        }
        return falha(problema);
    }
    v.avisos.insert(v.avisos.end(), respostas.mensagens.begin(), respostas.mensagens.end());
    v.ok = true;
    return v;
}
}  // namespace

CasoVerificado verificaTexto(const std::string& texto, const std::string& nome, char separador)
{
    return calcula(leCaso(texto, nome, separador), nome, separador);
}

CasoVerificado verificaArquivo(const std::string& caminho, const std::string& nome, char separador)
{
    return calcula(leArquivoCaso(caminho, nome, separador), nome, separador);
}
