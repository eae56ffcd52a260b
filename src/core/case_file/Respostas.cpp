#include "Respostas.h"

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"

namespace {
// The two questions that ask whether to go on with the section: above the
// slenderness limit, and below 0.2 of reduced slenderness in compression.
const char* const perguntasDoPerfil[] = {
    "Deseja continuar com este perfil?",
    "Deseja continuar com o mesmo perfil?",
};

const char* const recusado =
    "o perfil foi recusado pela resposta do campo \"Resposta_Esbeltez\" (7, Não)";
}  // namespace

void RespostasDoCaso::message(const std::string& text) { mensagens.push_back(text); }

bool RespostasDoCaso::askYesNo(const std::string& text)
{
    bool doPerfil = false;
    for (const char* pergunta : perguntasDoPerfil)
        doPerfil = doPerfil || text == pergunta;
    if (!doPerfil)
        throw RespostaAusente("", "o arquivo não responde à pergunta \"" + text + "\"");
    if (caso_.Resposta_Esbeltez == Const::Sim)
        return true;
    if (caso_.Resposta_Esbeltez == Const::Nao)
        return false;
    // A short column is checked as it stands, and the user is told.
    if (text == perguntasDoPerfil[1]) {
        // Said once, however many axes ask.
        if (!simSuposto_)
            mensagens.push_back("O arquivo não tem o campo \"Resposta_Esbeltez\": a pergunta \"" + text
                                + "\" foi respondida Sim.");
        simSuposto_ = true;
        return true;
    }
    throw RespostaAusente("Resposta_Esbeltez",
                          "falta o campo \"Resposta_Esbeltez\" (6 Sim, 7 Não), a resposta a \"" + text + "\"");
}

void RespostasDoCaso::askDesignForce()
{
    if (caso_.Nd_E > 0)
        return;
    // As the dialog opens with the design force given, so it is answered.
    if (caso_.Informada.Nd && caso_.Nd != 0) {
        caso_.Nd_E = caso_.Nd < 0 ? -caso_.Nd : caso_.Nd;
        return;
    }
    throw RespostaAusente("Nd_E",
                          "falta o campo \"Nd_E\", a força normal de cálculo (kN) que o fator Q pede para a "
                          "largura efetiva");
}

void RespostasDoCaso::askStiffenerSpacing()
{
    throw RespostaAusente("a",
                          "o cálculo ao cisalhamento pede outro valor do campo \"a\" (distância entre "
                          "enrijecedores, cm)");
}

void RespostasDoCaso::rejectSection() { throw RespostaAusente("Resposta_Esbeltez", recusado); }

void RespostasDoCaso::declineSection()
{
    // As the windows do, the stage goes back to where a section is chosen.
    caso_.Etapa = 1;
    throw RespostaAusente("Resposta_Esbeltez", recusado);
}
