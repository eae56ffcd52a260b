#include <QtTest>
class GraficosJanelaTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(GraficosJanelaTest)
#include "GraficosTest.moc"
