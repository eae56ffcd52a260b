// Pieces of the charts: the view that shows the values under the mouse, texts
// anchored to a point of a chart that stay inside its plot, and the series
// of the curves, ranges and marked points.
#pragma once

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QAbstractAxis;
class QAreaSeries;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;

// A chart view whose tooltip gives the values under the mouse: `dica` gets
// the point in the chart's values and returns the text (empty: no tooltip).
class VistaGrafico : public QChartView {
    Q_OBJECT
public:
    explicit VistaGrafico(QChart* chart, QWidget* parent = nullptr);

    std::function<QString(QPointF)> dica;

    // The tooltip's text at a point of the view, in pixels (empty outside
    // the plot).
    QString dicaEm(QPointF posicao) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A text tied to a point of a chart (in its values), kept inside the plot
// area whatever the size of the chart, on a light ground so that a curve
// beneath does not hide it.
class Anotacao : public QObject {
    Q_OBJECT
public:
    enum Lugar { AcimaDoPonto, AbaixoDoPonto, CentradoNoTopo, CentradoEmBaixo, CentradoAcima };
    Anotacao(QChart* chart, QAbstractSeries* serie, QPointF ponto, const QString& texto, Lugar lugar);

    // For a range's name: hidden when the range is narrower than the text.
    void limitaLargura(double de, double ate);

    QString texto() const;

private:
    void posiciona();

    QChart* chart_;
    QAbstractSeries* serie_;
    QPointF ponto_;
    Lugar lugar_;
    bool limitada_ = false;
    double de_ = 0;
    double ate_ = 0;
    QGraphicsRectItem* fundo_;
    QGraphicsSimpleTextItem* texto_;
};

// A polyline of the values, named for the legend.
QLineSeries* linha(const std::vector<QPointF>& pontos, const QString& nome, const QColor& cor, qreal largura,
                   Qt::PenStyle estilo = Qt::SolidLine);

// A marked point, named for the legend.
QScatterSeries* ponto(QPointF p, const QString& nome, const QColor& cor, qreal tamanho = 11);

// A band of the plot from x = de to x = ate, from y = 0 to y = topo (or
// from `base`), shaded and named for the legend.
QAreaSeries* faixa(double de, double ate, double base, double topo, const QString& nome, const QColor& cor);

// Adds the series to the chart and attaches it to both axes.
void poe(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y);

// The chart's look: title, legend at the bottom, fonts.
void preparaGrafico(QChart* chart, const QString& titulo);
