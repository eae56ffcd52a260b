/*
 * Turns a finished memorial into plain text or an HTML document without changing it. Both printers
 * walk the sections and their steps in order and choose the layout by the step's kind. One markup
 * walker splits symbols into plain runs and subscripts and hands them to callbacks, so the two
 * outputs agree on what a subscript is. Values go through one formatter too, which keeps the
 * numbers identical in both. The HTML printer also tracks whether a table is open, since headings
 * and pictures must stand outside it.
 */
#include "Memorial.h"

#include <charconv>
#include <cmath>

#include "core/app/Format.h"

namespace {
// An unbraced subscript is a run of small letters and digits, so that a
// capital starts the next symbol: "φ_bM_{nx}".
bool deIndice(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Works byte by byte, which is harmless to UTF-8: the bytes of a multibyte character such as λ
// never equal one of the four escaped characters. The quote is escaped because picture names land
// inside an attribute.
std::string escapaHtml(const std::string& s)
{
    std::string r;
    for (char c : s) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '&': r += "&amp;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// Walks the markup: `texto` for plain runs, `indice` for a subscript.
template <typename Texto, typename Indice>
void percorre(const std::string& s, Texto texto, Indice indice)
{
    // "φ_bM_{nx}" is delivered as text "φ", subscript "b", text "M", subscript "nx" and a last
    // empty text. corrida gathers the plain run until a subscript or the end flushes it.
    std::size_t i = 0;
    std::string corrida;
    while (i < s.size()) {
        if (s[i] == '_' && i + 1 < s.size()) {
            std::string sub;
            std::size_t j = i + 1;
            if (s[j] == '{') {
                const std::size_t fim = s.find('}', j);
                // Without a closing brace sub stays empty, and the underscore is then printed as
                // an ordinary character.
                if (fim != std::string::npos) {
                    sub = s.substr(j + 1, fim - j - 1);
                    j = fim + 1;
                }
            } else {
                while (j < s.size() && deIndice(s[j]))
                    sub += s[j++];
            }
            // The pending text must go out before the subscript to keep the order. An empty
            // subscript, as in "_{}" or "_M", falls through to the line that copies one character,
            // so the loop still advances.
            if (!sub.empty()) {
                texto(corrida);
                corrida.clear();
                indice(sub);
                i = j;
                continue;
            }
        }
        corrida += s[i++];
    }
    texto(corrida);
}

// Empty parts take their equals sign with them: a given value with no formula or substitution
// reads "symbol = value", not "symbol = = = value".
std::string juntaComIgual(const std::vector<std::string>& partes)
{
    std::string r;
    for (const std::string& p : partes) {
        if (p.empty())
            continue;
        if (!r.empty())
            r += " = ";
        r += p;
    }
    return r;
}

std::string comUnidade(const std::string& valor, const std::string& unidade)
{
    return unidade.empty() ? valor : valor + " " + unidade;
}

std::string numeroDaSecao(std::size_t i)
{
    return formatFixed(static_cast<double>(i + 1), 0, ',') + ". ";
}
}  // namespace

std::string valorDoPasso(const PassoMemorial& p, char separador)
{
    // Tested before any formatting, because to_chars would write "inf" or "nan" into the memorial.
    if (!std::isfinite(p.valor))
        return "—";
    if (p.decimais >= 0)
        return formatShown(p.valor, p.decimais, separador);
    // A value typed: as short as reads back the same.
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same double,
    // so 0.1 prints as "0.1" and not as a long binary expansion. It ignores the locale and uses a
    // point, which the loop below replaces with the separator: "0,1" for a comma.
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, p.valor);
    std::string s = ec == std::errc{} ? std::string(buf, fim) : formatShown(p.valor, 2, separador);
    for (char& c : s)
        if (c == '.')
            c = separador;
    return s;
}

std::string semMarcacao(const std::string& texto)
{
    std::string r;
    percorre(
        texto, [&](const std::string& t) { r += t; }, [&](const std::string& sub) { r += sub; });
    return r;
}

std::string marcacaoHtml(const std::string& texto)
{
    std::string r;
    percorre(
        texto, [&](const std::string& t) { r += escapaHtml(t); },
        [&](const std::string& sub) { r += "<sub>" + escapaHtml(sub) + "</sub>"; });
    return r;
}

std::string expressaoTexto(const PassoMemorial& p, char separador)
{
    // Left empty when the step has no value, so the join drops it and no equals sign is left
    // hanging.
    const std::string valor = p.temValor ? comUnidade(valorDoPasso(p, separador), p.unidade) : std::string();
    return juntaComIgual({semMarcacao(p.simbolo), semMarcacao(p.formula), semMarcacao(p.substituicao), valor});
}

std::string comoTexto(const Memorial& m)
{
    std::string s = "MEMORIAL DE CÁLCULO\n";
    if (!m.titulo.empty())
        s += m.titulo + "\n";
    if (!m.subtitulo.empty())
        s += m.subtitulo + "\n";
    for (std::size_t i = 0; i < m.secoes.size(); ++i) {
        const SecaoMemorial& secao = m.secoes[i];
        s += "\n" + numeroDaSecao(i) + secao.titulo + "\n";
        for (const PassoMemorial& p : secao.passos) {
            // The colon belongs to the label, so a step without one starts directly with its
            // expression or text.
            const std::string rotulo = p.rotulo.empty() ? std::string() : semMarcacao(p.rotulo) + ": ";
            switch (p.tipo) {
            case PassoMemorial::Tipo::Titulo: s += "  " + semMarcacao(p.rotulo) + "\n"; break;
            case PassoMemorial::Tipo::Dado:
            case PassoMemorial::Tipo::Calculo: s += "    " + rotulo + expressaoTexto(p, m.separador) + "\n"; break;
            case PassoMemorial::Tipo::Texto: s += "    " + rotulo + semMarcacao(p.texto) + "\n"; break;
            case PassoMemorial::Tipo::Nota: s += "      ⇒ " + semMarcacao(p.texto) + "\n"; break;
            case PassoMemorial::Tipo::Conclusao:
                s += "    " + semMarcacao(p.texto) + " — " + (p.atende ? "Atende" : "Não atende") + "\n";
                break;
            }
        }
    }
    return s;
}

std::string comoHtml(const Memorial& m, const ImagensMemorial& imagens)
{
    // Fixed column widths keep the columns of every table of the document
    // aligned with each other.
    const char* const abreTabela =
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"
        "<tr><td width=\"32%\"></td><td width=\"46%\"></td><td width=\"22%\"></td></tr>\n";
    std::string s =
        "<html><head><meta charset=\"utf-8\"></head><body>\n"
        "<h2 style=\"margin-bottom:2px\">Memorial de cálculo</h2>\n";
    // Title, subtitle and section titles are plain text, not markup: they are escaped, but an
    // underscore in them stays an underscore.
    if (!m.titulo.empty())
        s += "<p style=\"margin:0\"><b>" + escapaHtml(m.titulo) + "</b></p>\n";
    if (!m.subtitulo.empty())
        s += "<p style=\"margin-top:0\">" + escapaHtml(m.subtitulo) + "</p>\n";
    for (std::size_t i = 0; i < m.secoes.size(); ++i) {
        const SecaoMemorial& secao = m.secoes[i];
        s += "<h3 style=\"margin-top:14px;margin-bottom:4px\">" + numeroDaSecao(i) + escapaHtml(secao.titulo)
            + "</h3>\n";
        // Shared by the two lambdas below. The table is opened by the first step that needs a row,
        // so a section with no steps, or two headings in a row, leaves no empty table behind.
        bool aberta = false;
        auto abre = [&] {
            if (!aberta)
                s += abreTabela;
            aberta = true;
        };
        auto fecha = [&] {
            if (aberta)
                s += "</table>\n";
            aberta = false;
        };
        for (const PassoMemorial& p : secao.passos) {
            const std::string rotulo = marcacaoHtml(p.rotulo);
            switch (p.tipo) {
            case PassoMemorial::Tipo::Titulo:
                // A block of its own, so that the page layout can keep it
                // with the steps below it.
                fecha();
                s += "<h4 style=\"margin-top:8px;margin-bottom:2px\">" + rotulo + "</h4>\n";
                break;
            case PassoMemorial::Tipo::Dado:
            case PassoMemorial::Tipo::Calculo: {
                abre();
                std::string esquerda = marcacaoHtml(p.simbolo);
                // Either part may be missing; each one present brings its own equals sign, as in
                // the plain text.
                for (const std::string& parte : {p.formula, p.substituicao})
                    if (!parte.empty())
                        esquerda += " = " + marcacaoHtml(parte);
                const std::string valor =
                    p.temValor ? escapaHtml(comUnidade(valorDoPasso(p, m.separador), p.unidade)) : std::string();
                // The value has a column of its own, so the equals sign before it closes the
                // middle cell, and only when there is a value.
                s += "<tr><td>" + rotulo + "</td><td>" + esquerda + (valor.empty() ? "" : " =")
                    + "</td><td align=\"right\"><b>" + valor + "</b></td></tr>\n";
                break;
            }
            case PassoMemorial::Tipo::Texto:
                abre();
                s += "<tr><td>" + rotulo + "</td><td colspan=\"2\">" + marcacaoHtml(p.texto) + "</td></tr>\n";
                break;
            case PassoMemorial::Tipo::Nota:
                abre();
                s += "<tr><td></td><td colspan=\"2\"><i>⇒ " + marcacaoHtml(p.texto) + "</i></td></tr>\n";
                break;
            case PassoMemorial::Tipo::Conclusao:
                abre();
                // The colour literal also closes the span's opening tag and carries the verdict
                // word, so both branches must keep the same shape.
                s += "<tr><td colspan=\"2\">" + marcacaoHtml(p.texto) + "</td><td align=\"right\"><b><span style=\"color:"
                    + (p.atende ? "#1a7f37\">Atende" : "#c62828\">Não atende") + "</span></b></td></tr>\n";
                break;
            }
        }
        // Closes the last table before the pictures or the next heading. The pictures follow the
        // section whose title equals secaoDosGraficos; if no title matches, none are written.
        fecha();
        if (!secao.titulo.empty() && secao.titulo == m.secaoDosGraficos)
            for (const std::string& nome : imagens.nomes)
                s += "<p align=\"center\"><img src=\"" + escapaHtml(nome) + "\" width=\""
                    + formatFixed(imagens.largura, 0, ',') + "\"></p>\n";
    }
    s += "</body></html>\n";
    return s;
}
