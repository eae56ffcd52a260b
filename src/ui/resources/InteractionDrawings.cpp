/*
 * Typesets an interaction expression into a transparent pixmap just large enough to hold it. The
 * requested expression is first built as a tree of nodes, a measuring pass then computes its box,
 * and a drawing pass walks the same tree with the painter. Both passes use the same fonts and
 * gaps, so a spacing change made in one must be made in the other, or glyphs will overlap or leave
 * the picture. Boxes are measured from the text baseline, which lets fractions and plain symbols
 * share one line.
 */
#include "InteractionDrawings.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace {

// A small typesetting tree: symbols with a subscript, rows, fractions and
// parentheses that grow with what they enclose.
struct Node {
    // The kind fixes which fields count: Simbolo uses base and sub, Operador uses base alone, and
    // Linha takes any number of children. Fracao needs exactly two, numerator then denominator,
    // and Parenteses exactly one, because both passes index them without checking.
    enum Kind { Simbolo, Operador, Linha, Fracao, Parenteses } kind;
    QString base;
    QString sub;
    std::vector<Node> filhos;
};

Node sym(const QString& base, const QString& sub = QString()) { return {Node::Simbolo, base, sub, {}}; }
Node op(const QString& text) { return {Node::Operador, text, {}, {}}; }
Node row(std::vector<Node> filhos) { return {Node::Linha, {}, {}, std::move(filhos)}; }
Node frac(Node num, Node den) { return {Node::Fracao, {}, {}, {std::move(num), std::move(den)}}; }
Node par(Node dentro) { return {Node::Parenteses, {}, {}, {std::move(dentro)}}; }

// Width, height above and below the baseline.
struct Caixa {
    double w = 0, asc = 0, desc = 0;
};

class Tipografo {
public:
    // Derives the fonts and gaps from the main size. At 16 pixels the subscript is 10 pixels, the
    // fraction gap about 2.7 and the operator padding about 5.3. Subscripts never go below 8
    // pixels, to stay legible.
    explicit Tipografo(int pixelSize)
    {
        principal_.setFamily(QStringLiteral("DejaVu Serif"));
        principal_.setPixelSize(pixelSize);
        principal_.setItalic(true);
        operador_ = principal_;
        operador_.setItalic(false);
        // Copied after the italic is switched off, so subscripts are upright.
        indice_ = operador_;
        indice_.setPixelSize(std::max(8, pixelSize * 2 / 3));
        const QFontMetricsF fm(principal_);
        // Height of the fraction bar above the baseline: half an x-height, level with the middle
        // of the lowercase letters.
        eixo_ = fm.xHeight() / 2;
        folga_ = std::max(2.0, pixelSize / 6.0);
        espacoOperador_ = pixelSize / 3.0;
        const QFontMetricsF fmIndice(indice_);
        descidaIndice_ = fmIndice.ascent() * 0.45;
    }

    // Computes the box of a subtree bottom-up without painting, so it can run before the pixmap
    // exists.
    Caixa medida(const Node& n) const
    {
        switch (n.kind) {
        case Node::Simbolo: {
            const QFontMetricsF fm(principal_);
            const QFontMetricsF fi(indice_);
            Caixa c{fm.horizontalAdvance(n.base), fm.ascent(), fm.descent()};
            if (!n.sub.isEmpty()) {
                // The extra pixel separates base and subscript; desenha() adds the same one.
                c.w += fi.horizontalAdvance(n.sub) + 1;
                c.desc = std::max(c.desc, descidaIndice_ + fi.descent());
            }
            return c;
        }
        case Node::Operador: {
            const QFontMetricsF fm(operador_);
            // The padding is part of the width, on both sides. Numbers built with op() get it too.
            return {fm.horizontalAdvance(n.base) + 2 * espacoOperador_, fm.ascent(), fm.descent()};
        }
        case Node::Linha: {
            Caixa c;
            for (const Node& f : n.filhos) {
                const Caixa cf = medida(f);
                c.w += cf.w + justaposicao();
                c.asc = std::max(c.asc, cf.asc);
                c.desc = std::max(c.desc, cf.desc);
            }
            // The loop adds a gap after every child, so the last one is taken back; an empty row
            // must stay at width zero rather than go negative.
            if (!n.filhos.empty())
                c.w -= justaposicao();
            return c;
        }
        case Node::Fracao: {
            const Caixa num = medida(n.filhos[0]);
            const Caixa den = medida(n.filhos[1]);
            // The bar lies eixo_ above the baseline, which adds to the ascent and is taken from
            // the descent. With eixo_ 4, folga_ 3 and both parts 15 up and 4 down, the ascent is 4
            // + 3 + 19 = 26 and the descent 3 + 19 - 4 = 18.
            return {std::max(num.w, den.w) + 2 * folga_, eixo_ + folga_ + num.asc + num.desc,
                    folga_ + den.asc + den.desc - eixo_};
        }
        case Node::Parenteses: {
            const Caixa d = medida(n.filhos[0]);
            return {d.w + 2 * larguraParentese(d), d.asc + 1, d.desc + 1};
        }
        }
        return {};
    }

    // Here x is the left edge of the node's box and base its baseline, not its top. Children are
    // measured again to place them, which is cheap for trees this small.
    void desenha(QPainter& p, const Node& n, double x, double base) const
    {
        switch (n.kind) {
        case Node::Simbolo: {
            p.setFont(principal_);
            p.drawText(QPointF(x, base), n.base);
            if (!n.sub.isEmpty()) {
                const double w = QFontMetricsF(principal_).horizontalAdvance(n.base);
                p.setFont(indice_);
                p.drawText(QPointF(x + w + 1, base + descidaIndice_), n.sub);
            }
            break;
        }
        case Node::Operador:
            p.setFont(operador_);
            p.drawText(QPointF(x + espacoOperador_, base), n.base);
            break;
        case Node::Linha:
            for (const Node& f : n.filhos) {
                desenha(p, f, x, base);
                x += medida(f).w + justaposicao();
            }
            break;
        case Node::Fracao: {
            const Caixa c = medida(n);
            const Caixa num = medida(n.filhos[0]);
            const Caixa den = medida(n.filhos[1]);
            const double barra = base - eixo_;
            p.setPen(QPen(Qt::black, 1.2));
            p.drawLine(QPointF(x + folga_ / 2, barra), QPointF(x + c.w - folga_ / 2, barra));
            desenha(p, n.filhos[0], x + (c.w - num.w) / 2, barra - folga_ - num.desc);
            desenha(p, n.filhos[1], x + (c.w - den.w) / 2, barra + folga_ + den.asc);
            break;
        }
        case Node::Parenteses: {
            const Caixa d = medida(n.filhos[0]);
            const double lp = larguraParentese(d);
            const double topo = base - d.asc;
            const double fundo = base + d.desc;
            p.setPen(QPen(Qt::black, 1.2));
            // The arcs are open paths, and a brush would fill the area between curve and chord.
            p.setBrush(Qt::NoBrush);
            for (int lado = 0; lado < 2; ++lado) {
                const double xa = lado == 0 ? x + lp * 0.8 : x + d.w + lp * 1.2;
                const double xb = lado == 0 ? x + lp * 0.2 : x + d.w + lp * 1.8;
                QPainterPath arco(QPointF(xa, topo));
                // The control point lies beyond xb because a quadratic curve goes only halfway to
                // it. On the left it is at 0.02 lp, so the arc bulges to 0.41 lp and stays inside
                // the reserved width.
                arco.quadTo(QPointF(xb - (xa - xb) * 0.3, (topo + fundo) / 2), QPointF(xa, fundo));
                p.drawPath(arco);
            }
            desenha(p, n.filhos[0], x + lp, base);
            break;
        }
        }
    }

private:
    double justaposicao() const { return QFontMetricsF(principal_).averageCharWidth() / 6; }
    double larguraParentese(const Caixa& d) const
    {
        // Never narrower than a normal parenthesis; a content 90 pixels high widens it to 10 if
        // that is more.
        return std::max(QFontMetricsF(operador_).horizontalAdvance(QLatin1Char('(')),
                        (d.asc + d.desc) / 9);
    }

    QFont principal_, operador_, indice_;
    double eixo_ = 0, folga_ = 0, espacoOperador_ = 0, descidaIndice_ = 0;
};

// (1 − Nd/(0,73·Ne))
Node reducao(const QString& eixo)
{
    const QString coef = QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("73");
    return par(row({op(QStringLiteral("1")), op(QStringLiteral("−")),
                    frac(sym(QStringLiteral("N"), QStringLiteral("d")),
                         row({op(coef), sym(QStringLiteral("N"), QStringLiteral("e") + eixo)}))}));
}

Node resistencia(const QString& phi, const QString& Nn, const QString& sub)
{
    return row({sym(QStringLiteral("φ"), phi), sym(Nn, sub)});
}

Node expressao(Expressao e)
{
    const QString mais = QStringLiteral("+");
    const Node Nd = sym(QStringLiteral("N"), QStringLiteral("d"));
    const Node Mdx = sym(QStringLiteral("M"), QStringLiteral("dx"));
    const Node Mdy = sym(QStringLiteral("M"), QStringLiteral("dy"));
    const Node phiMnx = resistencia(QStringLiteral("b"), QStringLiteral("M"), QStringLiteral("nx"));
    const Node phiMny = resistencia(QStringLiteral("b"), QStringLiteral("M"), QStringLiteral("ny"));
    switch (e) {
    case Expressao::Flexotracao:
    // Both cases share one layout and differ only in the subscript of the first φ.
    case Expressao::Tensoes: {
        const QString phiN = e == Expressao::Flexotracao ? QStringLiteral("t") : QStringLiteral("c");
        return row({frac(Nd, resistencia(phiN, QStringLiteral("N"), QStringLiteral("n"))), op(mais),
                    frac(Mdx, phiMnx), op(mais), frac(Mdy, phiMny)});
    }
    case Expressao::Estabilidade:
        return row({frac(Nd, resistencia(QStringLiteral("c"), QStringLiteral("N"), QStringLiteral("n"))),
                    op(mais),
                    frac(row({sym(QStringLiteral("C"), QStringLiteral("mx")), Mdx}),
                         row({reducao(QStringLiteral("x")), phiMnx})),
                    op(mais),
                    frac(row({sym(QStringLiteral("C"), QStringLiteral("my")), Mdy}),
                         row({reducao(QStringLiteral("y")), phiMny}))});
    case Expressao::ReducaoX:
        return reducao(QStringLiteral("x"));
    case Expressao::ReducaoY:
        return reducao(QStringLiteral("y"));
    }
    // A value outside the enum gives an empty row, hence a blank picture of 7 by 7 logical pixels.
    return row({});
}

}  // namespace

QPixmap desenhoExpressao(Expressao e, int pixelSize)
{
    const Tipografo tipografo(pixelSize);
    const Node n = expressao(e);
    const Caixa c = tipografo.medida(n);
    const int margem = 3;
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Truncation is made up for by the extra pixel: a width of 120.6 gives 120 + 6 + 1 = 127,
    // enough for the 126.6 needed.
    const QSize tamanho(int(c.w) + 2 * margem + 1, int(c.asc + c.desc) + 2 * margem + 1);
    QPixmap pixmap(tamanho * dpr);
    // Must come before the painter is created, so that it works in logical pixels while the pixmap
    // holds dpr times as many.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    tipografo.desenha(p, n, margem, margem + c.asc);
    return pixmap;
}
