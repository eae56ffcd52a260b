// The table of section kinds: what the program knows about each section type
// in each of its window groups (the compression window for tension and
// compression, the flexure window for the other efforts), one row each. The
// case file, the section windows, the section adapter and the buckling-curve
// rule look a section up here instead of switching on its type.
#pragma once

#include <functional>
#include <vector>

struct DesignCase;
class UserDialogs;
struct SecaoMomento;
enum class CondicaoCurva;
struct RotinasMomento;
struct Regras2008;

// Section types, numbered as Tipo_Perfil (the item indices of the main
// window's section list).
enum class TipoPerfil {
    H_Laminado = 0,
    H_Soldado = 1,
    U_Laminado = 2,
    Cantoneira_Abas_Iguais = 3,
    Cantoneira_Abas_Desiguais = 4,
    Cantoneira_Dupla_Abas_Iguais = 5,
    Cantoneira_Dupla_Abas_Desiguais = 6,
    Caixao_Soldado = 7,
    Tubular_Retangular = 8,
    Retangular_Cheia = 9,
    Tubular_Circular = 10,
    Circular_Cheia = 11,
};

// The window group a section's dimensions come from: the compression window
// (tension and compression) or the flexure window (the other efforts).
enum class GrupoSecao { Axial, Flexao };

// What an entry box holds after the section is completed.
enum class Limpeza { Vazio, Zero, Mantem };

// One value a section window reads, in the window's order.
struct CampoSecao {
    const char* chave;   // name in the state's group and in the case file
    bool doGrupo;        // in the type's group; otherwise a table property of the state (Ag, Ix, …)
    const char* edit;    // the entry box's objectName
    const char* rotulo;  // the label's text, "tw = "
    int coluna;          // 0 left, 1 right (the two-column flexure windows)
    int linha;
    Limpeza limpeza;
    double& (*campo)(DesignCase&);
    const char* simbolo = nullptr;    // the memorial's symbol of a dimension; null: not a dimension line
    const char* descricao = nullptr;  // and what it is
    int ordemMemorial = 0;            // its place among the memorial's lines; 0: the window's
};

// Where the buckling-curve rule runs in the steps of a section window.
enum class MomentoCurva {
    AntesDeLer,        // as "OK!" is pressed, before the entries are read
    AposPropriedades,  // after the properties routine
    AntesDaEsbeltez,   // after what the window shows or asks, before the slenderness
    AposEsbeltez,      // once the slenderness step kept the section
};

// How the local-buckling factor Q reads a section's elements.
enum class RegraQ {
    MeiaMesa,        // I/H: half the flange, and the web
    MesaInteira,     // U: the whole flange, and the web
    Cantoneira,      // the leg
    Caixao,          // the box's flanges and webs
    TuboRetangular,  // the walls
    Cheia,           // a solid section: Q = 1
    TuboCircular,    // D/t of the wall
};

// The shear area of a flexure section.
enum class RegraCisalhamento {
    Laminado,     // rolled I/H and U: the web (or 0.67·d0·e), the flanges along y
    Soldado,      // welded I/H: the clear web, the flanges along y
    Cantoneiras,  // the legs of the double angle
    Caixao,       // the two webs, the flanges between them along y
    Retangulo,    // 0.67·Ag
    Tubo,         // 0.5·Ag
};

// The catalogue's shapes a type takes.
enum class FamiliaCatalogo {
    Nenhuma,
    LaminadoI,            // W, HP and I
    U,                    // rolled U
    CantoneiraIguais,     // L with equal legs
    CantoneiraDesiguais,  // L with unequal legs
};

// The outcome of a section's steps.
enum class Desfecho { Segue, Recusada };

struct TipoSecao {
    TipoPerfil tipo;
    GrupoSecao grupo;
    const char* nomeGrupo;           // the state's group and the case file's object
    const char* janela;              // objectName of the window
    const char* janelaPropriedades;  // the property window after it; null when none
    std::vector<CampoSecao> campos;        // the window's entries, in its order
    std::vector<CampoSecao> propriedades;  // the property window's entries, in its order
    bool mesa;                             // asks "Deseja considerar a mesa comprimida?"
    void (*rotinaPropriedades)(DesignCase&);  // properties or radii of gyration; null when typed
    MomentoCurva curva;
    // The adapter: the group's dimensions under the generic symbols.
    void (*adaptador)(const DesignCase&, SecaoMomento&);
    // The condition of the buckling-curve rule that holds for the section.
    CondicaoCurva (*condicaoCurva)(const SecaoMomento&);
    RegraQ regraQ = RegraQ::Cheia;
    RegraCisalhamento cisalhamento = RegraCisalhamento::Laminado;  // flexure rows
    // Flexure rows: the limit-state routines of the moment resistance.
    const RotinasMomento* momento = nullptr;
    // Flexure rows: the section kept for another effort, into the axial group.
    void (*mantem)(DesignCase&) = nullptr;
    // What NBR 8800:2008 does with the type (the same in both groups).
    const Regras2008* norma2008 = nullptr;
    // The catalogue's shapes of the type (the same in both groups).
    FamiliaCatalogo catalogo = FamiliaCatalogo::Nenhuma;

    int tipoPerfil() const { return static_cast<int>(tipo); }
};

// The catalogue's shapes of a type; none outside the table.
FamiliaCatalogo familiaCatalogo(int tipoPerfil);

// Every row: the axial ones in type order, then the flexure ones.
const std::vector<TipoSecao>& tiposSecao();
// The row of a type in a group; null where the group has no window for it.
const TipoSecao* tipoSecao(int tipoPerfil, GrupoSecao grupo);
// The group the windows of an effort kind read a section in.
GrupoSecao grupoDoEsforco(int tipoEsforco);
// The row whose window or property window has this objectName; null if none.
const TipoSecao* tipoSecaoDaJanela(const char* objectName);

// The steps of a section once its entries are confirmed: the properties
// routine, `entre` (what a window shows or asks before the slenderness), the
// slenderness about X then Y, with the buckling-curve rule where the row
// puts it. The case file and the section windows both run a section through
// here, so they cannot disagree.
Desfecho confirmaSecao(DesignCase& dc, const TipoSecao& secao, UserDialogs& ui,
                       const std::function<void()>& entre = {});
// The step a window runs as "OK!" is pressed, before reading its entries.
void antesDeLerSecao(DesignCase& dc, const TipoSecao& secao);
