// Tension resistance: yielding of the gross section and rupture of the
// effective net section. Run by the tension results window and by bending
// with tension, which takes the smaller of the two. The net-area data (Ct,
// An) belong to one section: they are asked again when the section changes.
#pragma once

#include <string>

#include "core/records/Registros.h"

struct DesignCase;
class UserDialogs;

// Writes Nn_esc (0.9·Ag·fy, kN), Ae (Ct·An, cm²) and Nn_rup (0.75·Ae·fu, kN).
// Both resistances are design values; neither is chosen as governing here.
// Keeps the record in Registros.tracao.
void Resistencia_Tracao(DesignCase& dc);

// The same as a record: gross area Ag (cm²), net area An (cm²) and its
// coefficient Ct, the steel's fy and fu (kN/cm²).
RegistroTracao Resistencia_Tracao(double Ag, double An, double Ct, double fy, double fu);

// The tension check: refuses a net area An ≤ 0 or above Ag with a message
// naming both areas and computes nothing (false); otherwise runs
// Resistencia_Tracao. A refused An is asked again at the next opportunity.
bool Calcula_Tracao(DesignCase& dc, UserDialogs& ui);

// The refusal, exactly as the user reads it.
std::string avisoAreaLiquida(const DesignCase& dc, char decimalSeparator);

// Where "Dados Adicionais" can be asked: at the end of a section entry, or
// in the effort chain (before the section is entered in stages 0 and 1; for
// the kept section in stage 3).
enum class PedidoAn { FimDoPerfil, Esforco };

// Whether "Dados Adicionais" is to be shown now, for the tension kinds: while
// Ct is 0, and whenever An was given for another section than the one it
// would be used with. At the end of a section entry it notes that the
// section has changed.
bool Precisa_Dados_Adicionais(DesignCase& dc, PedidoAn quando);
// "Dados Adicionais" was answered: An belongs to the section in the state,
// or in the effort chain of stages 0 and 1 to the section still to come.
void Dados_Adicionais_Informados(DesignCase& dc, PedidoAn quando);
