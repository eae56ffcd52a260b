// The questions of a calculation answered from a case file instead of a
// person: the slenderness questions by Resposta_Esbeltez, the design force
// by Nd_E (or, without it, by the design force Nd, as the dialog opens with
// it). A short column without Resposta_Esbeltez goes on as if "Sim" was
// answered, with a message saying so. Any other question whose answer the
// file lacks, or an answer that gives the section up, stops the calculation
// with RespostaAusente naming the field. Messages are kept, in order.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/UserDialogs.h"

struct DesignCase;

// A calculation that needs from the file what the file does not give.
class RespostaAusente : public std::runtime_error {
public:
    RespostaAusente(std::string campo, const std::string& problema)
        : std::runtime_error(problema), campo_(std::move(campo)) {}
    const std::string& campo() const { return campo_; }

private:
    std::string campo_;
};

class RespostasDoCaso : public UserDialogs {
public:
    RespostasDoCaso(DesignCase& caso, char separador) : caso_(caso), separador_(separador) {}

    std::vector<std::string> mensagens;

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    bool ask(Pergunta pergunta, const std::string& text) override;
    void askDesignForce() override;
    void askStiffenerSpacing() override;
    void rejectSection() override;
    void declineSection() override;
    char decimalSeparator() const override { return separador_; }

private:
    DesignCase& caso_;
    char separador_;
    bool simSuposto_ = false;  // a short column went on without the answer
};
