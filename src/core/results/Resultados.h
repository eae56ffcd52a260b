// The results of a case as the results windows show them. "Resultados" of
// each results window runs Calcula_Resultados and writes every line that has
// a label into that label; tarvena-verificar prints the same lines. So a
// number or a text of a result is built in one place only.
#pragma once

#include <string>
#include <vector>

struct DesignCase;
class UserDialogs;

struct LinhaResultado {
    enum class Tipo {
        Titulo,     // a heading of the window
        Valor,      // a value with its text
        Intervalo,  // the slenderness range of the limit state above it
        Interacao,  // an interaction expression compared with 1
    };
    Tipo tipo = Tipo::Valor;
    std::string rotulo;   // objectName of the window's label; empty for headings
    std::string chave;    // the state's field, or a name for scripts
    std::string simbolo;  // what the window draws before the label ("φt", "λx")
    std::string texto;    // the label's text, exactly
    std::string unidade;  // what the window draws after the label (" cm²")
    double valor = 0;     // the value shown, unrounded
    bool temValor = false;
    bool soNaJanela = false;  // a piece the window shows apart (the sign of an expression)
};

// An interaction or a limit compared: its value, its sign, whether it is met.
struct VerificacaoResultado {
    std::string nome;   // "Nd / φc·Nn", "Interação de tensões", "Índice de esbeltez em torno de X"
    std::string texto;  // "1,66 > 1", "0,92  <  1", "λx = 150,00 < 200", "Não satisfeita: …"
    double valor = 0;
    bool temValor = false;
    bool satisfeita = true;
    // A design force compared with what resists it (a ratio or an
    // interaction of design forces): only such a check makes a member pass.
    bool solicitacao = false;
    std::string governa;  // the limit state whose resistance was compared
};

// What a case's checks say of the member. It passes only when every design
// force given was compared with its resistance and every check is met; with
// no design force compared, nothing says it passes.
enum class Veredito { Atende, NaoAtende, SemSolicitacao };

// "Nd / φc·Nn = 1,66 > 1 — Não atende (governa: flambagem em torno de Y)".
std::string textoComparacao(const VerificacaoResultado& v);
// "Atende" or "Não atende".
const char* palavraVeredito(bool atende);
// What the windows, the memorial and the checker say when no design force
// was given.
constexpr const char* textoSemSolicitacao =
    "Solicitação de cálculo não informada: resistências calculadas, sem verificação";

struct ResultadoCaso {
    std::string titulo;  // the results window's caption
    // False when the calculation gave nothing to show (a section given up,
    // a refused net area): the window shows its empty labels.
    bool calculado = true;
    std::vector<LinhaResultado> linhas;
    std::vector<VerificacaoResultado> verificacoes;
    Veredito veredito() const;
    bool satisfeito() const { return veredito() == Veredito::Atende; }
};

// Runs what "Resultados" of the results window of dc.Tipo_Esforco runs and
// returns what that window shows, with the decimal separator of `ui`.
// Floating-point faults pass through (FloatingPointFault).
ResultadoCaso Calcula_Resultados(DesignCase& dc, UserDialogs& ui);

// A range text of the state as it reads: the stored "lr < l = 78,44 < lt"
// is λp < λ = 78,44 < λr ("lr" is the plastic limit λp, "lt" the elastic
// limit λr). The windows set the p and r as subscripts.
std::string intervaloGrego(const std::string& texto);

// The limit states that the moment resistance evaluates for a section type,
// FLT, FLM, FLA about x and about y. One it does not evaluate reads "não se
// aplica" (never a zero, which a real resistance may be).
struct EstadosAvaliados {
    bool x[3];
    bool y[3];
    // φb·Mny: no limit state about y, no resistance about y.
    bool momentoY() const { return y[0] || y[1] || y[2]; }
};
EstadosAvaliados estadosAvaliados(int tipoPerfil);

// The text of a value that does not apply to the section.
constexpr const char* textoNaoSeAplica = "não se aplica";
