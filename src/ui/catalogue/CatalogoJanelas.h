// The section windows that offer the catalogue ("Catálogo..."), and what a
// chosen shape writes into their entry fields and into the property window
// that follows a two-step section. Values in the windows' units (cm, cm²,
// cm³, cm⁴, cm⁶), written as the picker shows them, so that the window reads
// them exactly as if they had been typed.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

#include "Catalogo_Perfis.h"

struct CatalogueEntry;
struct DesignCase;
struct Windows;
class QPushButton;
class QWidget;

// Edit box (objectName) and the text it receives.
using CamposPreenchidos = QList<QPair<QString, QString>>;

// The catalogue a section window offers, by its class name; nothing for the
// windows without one.
std::optional<CatalogueUse> catalogoDaJanela(const QString& janela);

// The entry fields a shape fills in a section window. Double angles get the
// angle's legs and thickness (the long legs back to back); their gap stays
// the user's.
CamposPreenchidos camposDoPerfil(const QString& janela, const CatalogueEntry& perfil);

// The double-angle flexure windows: Ag, Ix, Iy, Wx, Wy, It, rt, Zx, Zy, x and
// Y0 of the pair with the gap typed (doubleAngleFlexure); nothing for the
// other windows or while the gap is not a number ≥ 0.
CamposPreenchidos propriedadesDaDupla(const QString& janela, const CatalogueEntry& perfil, const QString& gap);

// The fields of the property window (TPerfil_H_La1, TCant_Dup_Abas_Iguais1,
// …) that follows a dimension window filled from the catalogue: Ix, Iy (or
// ry) and Ag; for a double angle, of the pair with the gap c the dimension
// window has stored.
CamposPreenchidos propriedadesDoPerfil(const QString& janelaPropriedades, const CatalogueEntry& perfil,
                                       const DesignCase& dc);

// The "Catálogo..." button (BitBtn2) of a section window, shown only where
// the window offers the catalogue: the shape the user picks fills the
// window's fields, then `escolhido` gets the shape and what it wrote.
QPushButton* criaBotaoCatalogo(QWidget* janela, DesignCase& dc, Windows& reg,
                               std::function<void(const CatalogueEntry&, const CamposPreenchidos&)> escolhido);
