// The ranges of the values a user types: every dimension, table property,
// strength, coefficient and load has one, checked where it is typed so that
// the calculations only see values they can take. A window reads its fields
// in order and asks, before storing each, whether the value breaks a rule of
// that field; a rule may look at the fields read before it (a flange thinner
// than half the height). The same rules answer for a whole design case, so
// that values that come from elsewhere are held to exactly what the windows
// accept.
//
// Windows are named by their class names ("TPerfil_H_La", "TTracao3"; the
// main window, "TForm3", for the steel typed under "Outro"), fields by their
// names in the design-case state ("Perfil_H_Lam.D", "Ct", "fy"), values in
// the state's units (fy and fu in kN/cm², as stored).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DesignCase;

// A value refused: the field and the message the window shows, one
// Portuguese sentence that names the field and its rule.
struct Recusa {
    std::string campo;
    std::string mensagem;
};

// Typed values that are not zero lie between these magnitudes: beyond them
// the products and powers of the formulas would leave the range of a double.
namespace LimitesEntrada {
constexpr double minimo = 1e-4;
constexpr double maximo = 1e12;
}  // namespace LimitesEntrada

// --- Asked by a caller that holds a filled design case (a case file). ---

// Would the windows accept what dc holds? The first broken rule, in the
// order a user enters a problem of dc.Tipo_Esforco: the member-data dialogs
// of its "Esforço." chain, then the section of dc.Tipo_Perfil in the windows
// that effort opens (dimension and property windows for tension and
// compression, the flexure window otherwise), then the steel. Nothing when
// everything is accepted.
std::optional<Recusa> verificaCaso(const DesignCase& dc);
// The three parts of verificaCaso on their own.
std::optional<Recusa> verificaDadosDaBarra(const DesignCase& dc);
std::optional<Recusa> verificaSecao(const DesignCase& dc);
std::optional<Recusa> verificaAco(const DesignCase& dc);

// The fields one window reads from dc, in its order; the design force of
// the local-buckling dialog, "TForcadecalculo", is checked only this way
// (it is asked during a calculation, not as part of the problem). A window
// without rules throws std::invalid_argument.
std::optional<Recusa> verificaJanela(const DesignCase& dc, std::string_view janela);

// --- Asked by a window. ---

// The value about to be stored into `campo` by `janela`; the fields the
// window reads before it already hold their new values in dc. A window or
// field without rules throws std::invalid_argument.
std::optional<Recusa> verificaCampo(const DesignCase& dc, std::string_view janela,
                                    std::string_view campo, double valor);

// The fields a window reads, in its order; empty for an unknown window.
std::vector<std::string> camposDaJanela(std::string_view janela);

// The fields of the section windows of dc's effort and section type, in
// their order; empty when there are none.
std::vector<std::string> camposDaSecao(const DesignCase& dc);

// The field of dc that `nome` names, or nullptr.
double* campoPorNome(DesignCase& dc, std::string_view nome);
const double* campoPorNome(const DesignCase& dc, std::string_view nome);
// The name of the field of dc at this address, or an empty text.
std::string nomeDoCampo(const DesignCase& dc, const double* campo);
// Every field that a window reads, by name.
const std::vector<std::string>& camposDeEntrada();
