// The calculation memorial: the whole check of one member written out as a
// student writes it by hand — sections of steps, each a quantity with its
// formula in symbols, the same formula with the numbers of the run, the
// value with its unit and a note (the range reached, the branch taken).
// Built by Monta_Memorial from the state and the results of the last run;
// printed here as plain UTF-8 text or as HTML for the window and the PDF.
//
// Symbols carry their subscripts in a small markup: "_" followed by small
// letters and digits ("M_pl", "λ_p") or by a braced text ("M_{n,FLT}") is a
// subscript.
// The plain text drops the markup (Mpl, λp), as the results windows write
// them; the HTML sets <sub>.
#pragma once

#include <string>
#include <vector>

struct PassoMemorial {
    enum class Tipo {
        Titulo,     // a heading inside a section ("a) Em torno do eixo X")
        Dado,       // a value given: rotulo, simbolo = valor unidade
        Calculo,    // simbolo = formula = substituicao = valor unidade
        Texto,      // a line of text (rotulo: texto)
        Nota,       // a remark on the step above: range, branch, warning
        Conclusao,  // a check's verdict: texto, atende
    };
    Tipo tipo = Tipo::Calculo;
    std::string rotulo;      // the quantity in words, or the heading
    std::string simbolo;     // "λ_x"
    std::string formula;     // "K_x·L_x / r_x"; empty for a value given
    std::string substituicao;  // "1,00·300,00 / 8,50", numbers with the run's separator
    double valor = 0;
    bool temValor = false;
    int decimais = 2;        // as the results windows write the quantity; below 0, as typed
    std::string unidade;     // "cm²", "kN.cm"; empty for a pure number
    std::string texto;       // Texto, Nota and Conclusao: what is said
    bool atende = true;      // Conclusao: the check is met
};

struct SecaoMemorial {
    std::string titulo;
    std::vector<PassoMemorial> passos;
};

struct Memorial {
    std::string titulo;     // "Barras fletidas - Momento fletor."
    std::string subtitulo;  // effort and section in words
    char separador = ',';   // of every number in it
    std::string secaoDosGraficos;  // the section the charts of the check close
    std::vector<SecaoMemorial> secoes;
    bool vazio() const { return secoes.empty(); }
};

// The value of a step as the memorial writes it: its decimals, the
// separator, "—" for a value that is not a finite number.
std::string valorDoPasso(const PassoMemorial& p, char separador);

// The markup of a symbol or formula: as plain text, and as HTML (escaped,
// subscripts in <sub>).
std::string semMarcacao(const std::string& texto);
std::string marcacaoHtml(const std::string& texto);

// The right-hand side of a step: "simbolo = formula = substituicao = valor
// unidade" without its empty parts (plain text).
std::string expressaoTexto(const PassoMemorial& p, char separador);

// The memorial as plain UTF-8 text, one step a line, sections numbered.
std::string comoTexto(const Memorial& m);

// The memorial as an HTML document for QTextDocument: headings, a table of
// steps per section with aligned columns, subscripts. `imagens` are the
// resource names of pictures (the charts of the check) placed at the end of
// the memorial's secaoDosGraficos, each `largura` px wide.
struct ImagensMemorial {
    std::vector<std::string> nomes;
    int largura = 600;
};
std::string comoHtml(const Memorial& m, const ImagensMemorial& imagens = {});
