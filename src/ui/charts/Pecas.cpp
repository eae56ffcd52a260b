/*
 * Gives the chart windows a view with value tooltips, notes that follow a data point, and helpers
 * that build and attach series. The view turns a mouse position into chart values and passes them
 * to the `dica` callback. A note maps its data point back to pixels and places itself again
 * whenever the plot area changes. Series made here have no owner until `poe` hands them to the
 * chart, and a note needs its series already attached, since it maps through that series's axes at
 * once.
 */
#include "Pecas.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QBrush>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QScatterSeries>
#include <QToolTip>

VistaGrafico::VistaGrafico(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, Qt sends move events only while a button is held, so the tooltip would not
    // follow a plain hover.
    setMouseTracking(true);
}

QString VistaGrafico::dicaEm(QPointF posicao) const
{
    // Two mappings are needed: view pixels to the scene, then the scene to the chart item, because
    // plotArea and mapToValue both work in the chart's own coordinates.
    const QPointF naCena = mapToScene(posicao.toPoint());
    const QPointF noGrafico = chart()->mapFromScene(naCena);
    if (!dica || !chart()->plotArea().contains(noGrafico))
        return QString();
    // With no series named, the mapping follows the chart's first series, so `dica` gets values on
    // that series's axes.
    return dica(chart()->mapToValue(noGrafico));
}

void VistaGrafico::mouseMoveEvent(QMouseEvent* event)
{
    const QString texto = dicaEm(event->position());
    if (texto.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), texto, this);
    QChartView::mouseMoveEvent(event);
}

void VistaGrafico::leaveEvent(QEvent* event)
{
    // The last tooltip would otherwise linger, as no further move event arrives to hide it.
    QToolTip::hideText();
    QChartView::leaveEvent(event);
}

// The chart is the QObject parent of the note and the parent item of both graphics items, so all
// three go with it and their positions are in its coordinates.
Anotacao::Anotacao(QChart* chart, QAbstractSeries* serie, QPointF ponto, const QString& texto, Lugar lugar)
    : QObject(chart), chart_(chart), serie_(serie), ponto_(ponto), lugar_(lugar)
{
    fundo_ = new QGraphicsRectItem(chart);
    fundo_->setPen(Qt::NoPen);
    fundo_->setBrush(QColor(255, 255, 255, 215));
    // The ground lies one step below the text's 21, so it covers what is beneath but not the
    // words.
    fundo_->setZValue(20);
    texto_ = new QGraphicsSimpleTextItem(texto, chart);
    QFont f = texto_->font();
    f.setPixelSize(12);
    f.setBold(lugar == CentradoNoTopo || lugar == CentradoEmBaixo);
    texto_->setFont(f);
    texto_->setZValue(21);
    // The signal covers resizing and any other change of the plot area; the direct call after it
    // gives the first position.
    connect(chart, &QChart::plotAreaChanged, this, &Anotacao::posiciona);
    posiciona();
}

void Anotacao::limitaLargura(double de, double ate)
{
    limitada_ = true;
    de_ = de;
    ate_ = ate;
    // The constructor has already placed the note without this limit, so its visibility must be
    // worked out again.
    posiciona();
}

QString Anotacao::texto() const { return texto_->text(); }

void Anotacao::posiciona()
{
    const QRectF area = chart_->plotArea();
    const QRectF caixa = texto_->boundingRect();
    const QPointF p = chart_->mapToPosition(ponto_, serie_);
    constexpr qreal folga = 4;
    QPointF canto;
    switch (lugar_) {
    case CentradoNoTopo: canto = QPointF(p.x() - caixa.width() / 2, area.top() + folga); break;
    case CentradoEmBaixo: canto = QPointF(p.x() - caixa.width() / 2, area.bottom() - folga - caixa.height()); break;
    case CentradoAcima: canto = QPointF(p.x() - caixa.width() / 2, p.y() - caixa.height() - 4); break;
    case AcimaDoPonto:
    case AbaixoDoPonto: {
        // Beside the point, to the right where it fits (the curves fall to
        // the right, leaving that corner free), above or below it.
        const bool aDireita = p.x() + 8 + caixa.width() <= area.right() - folga;
        // With a plot from x = 50 to 450 and a text 100 wide, a point at 300 puts the text at 308.
        // At 400 it would end at 508, past 446, so it goes left, to 292.
        canto = QPointF(aDireita ? p.x() + 8 : p.x() - 8 - caixa.width(),
                        lugar_ == AcimaDoPonto ? p.y() - caixa.height() - 6 : p.y() + 6);
        break;
    }
    }
    // This also holds centred notes inside: in that same plot the left edge stays between 54 and
    // 346, even if the point itself lies outside.
    canto.setX(qBound(area.left() + folga, canto.x(), area.right() - folga - caixa.width()));
    canto.setY(qBound(area.top() + folga, canto.y(), area.bottom() - folga - caixa.height()));
    texto_->setPos(canto);
    fundo_->setRect(QRectF(canto, caixa.size()).adjusted(-3, -1, 3, 1));

    bool cabe = area.width() > caixa.width() + 2 * folga;
    if (limitada_) {
        // Only the x distance counts, so the 0 given for y is arbitrary. A text 100 wide needs
        // more than 108 pixels here, and the same in the whole plot.
        const qreal largura = chart_->mapToPosition(QPointF(ate_, 0), serie_).x()
                            - chart_->mapToPosition(QPointF(de_, 0), serie_).x();
        cabe = cabe && largura > caixa.width() + 2 * folga;
    }
    texto_->setVisible(cabe);
    fundo_->setVisible(cabe);
}

QLineSeries* linha(const std::vector<QPointF>& pontos, const QString& nome, const QColor& cor, qreal largura,
                   Qt::PenStyle estilo)
{
    auto* s = new QLineSeries;
    s->setName(nome);
    QList<QPointF> lista(pontos.begin(), pontos.end());
    s->append(lista);
    QPen pen(cor, largura, estilo);
    // A flat cap ends the stroke exactly at the last point; the pen's default square cap would run
    // half a line width past it.
    pen.setCapStyle(Qt::FlatCap);
    s->setPen(pen);
    return s;
}

QScatterSeries* ponto(QPointF p, const QString& nome, const QColor& cor, qreal tamanho)
{
    auto* s = new QScatterSeries;
    s->setName(nome);
    s->append(p);
    s->setMarkerSize(tamanho);
    s->setColor(cor);
    s->setBorderColor(Qt::white);
    return s;
}

QAreaSeries* faixa(double de, double ate, double base, double topo, const QString& nome, const QColor& cor)
{
    auto* cima = new QLineSeries;
    cima->append(de, topo);
    cima->append(ate, topo);
    auto* baixo = new QLineSeries;
    baixo->append(de, base);
    baixo->append(ate, base);
    auto* area = new QAreaSeries(cima, baixo);
    // QAreaSeries does not take ownership of its edge lines, so they are made its children to be
    // deleted with it.
    cima->setParent(area);
    baixo->setParent(area);
    area->setName(nome);
    area->setPen(Qt::NoPen);
    area->setBrush(cor);
    return area;
}

void poe(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y)
{
    // The series must join the chart first, since attachAxis works only when the series and the
    // axis both belong to the same chart. From here the chart owns the series.
    chart->addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
}

void preparaGrafico(QChart* chart, const QString& titulo)
{
    chart->setTitle(titulo);
    QFont f = chart->titleFont();
    f.setPixelSize(15);
    f.setBold(true);
    chart->setTitleFont(f);
    // Beside the plot, one entry a line: no entry is cut short.
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont l = chart->legend()->font();
    l.setPixelSize(12);
    chart->legend()->setFont(l);
    // Room for the last label of the horizontal axis.
    chart->setMargins(QMargins(6, 6, 24, 6));
    chart->setBackgroundRoundness(0);
}
