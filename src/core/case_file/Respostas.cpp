#include "Respostas.h"

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Etapas.h"

namespace {
const char* const recusado =
    "o perfil foi recusado pela resposta do campo \"Resposta_Esbeltez\" (7, Não)";
}  // namespace

void RespostasDoCaso::message(const std::string& text) { mensagens.push_back(text); }

// A file answers only the named questions about going on with the section.
bool RespostasDoCaso::askYesNo(const std::string& text)
{
    throw RespostaAusente("", "o arquivo não responde à pergunta \"" + text + "\"");
}

bool RespostasDoCaso::ask(Pergunta pergunta, const std::string& text)
{
    if (caso_.Resposta_Esbeltez == Const::Sim)
        return true;
    if (caso_.Resposta_Esbeltez == Const::Nao)
        return false;
    // A short column is checked as it stands, and the user is told.
    if (pergunta == Pergunta::ContinuarComOMesmoPerfil) {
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
    caso_.Etapa = Etapas::RetornoAoInicio;
    throw RespostaAusente("Resposta_Esbeltez", recusado);
}
