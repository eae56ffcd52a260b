#include <QtTest>

#include <QLabel>

#include "ProgramFixture.h"
#include "ProgramIdentity.h"
#include "ui/app/Sobre.h"
#include "ui/resources/Drawings.h"

// The icon compiled into the program from the PNGs rendered at build time,
// and the version the About window shows.
class ProgramIconTest : public QObject, public ProgramFixture {
    Q_OBJECT
private slots:
    void init() { startProgram(); }
    void cleanup() { QVERIFY2(stopProgram().isEmpty(), "program left in a bad state"); }
    void everySizeCompiledIn();
    void drawing_data();
    void drawing();
    void aboutBoxShowsBuildVersion();
};

void ProgramIconTest::everySizeCompiledIn()
{
    const QList<QSize> sizes = programWindowIcon().availableSizes();
    for (int s : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
}

void ProgramIconTest::drawing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("menu") << 16;
    QTest::newRow("window") << 48;
    QTest::newRow("large") << 256;
}

// Probes at fractions of the side: outside the rounded tile, on the tile
// beside the web, and on the steel of the web and of a flange.
void ProgramIconTest::drawing()
{
    QFETCH(int, size);
    const QImage image = programIcon(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    auto at = [&](double x, double y) { return image.pixelColor(int(x * size), int(y * size)); };

    QCOMPARE(at(0.0, 0.0).alpha(), 0);
    const QColor tile = at(0.27, 0.5);
    QCOMPARE(tile.alpha(), 255);
    QVERIFY2(tile.blue() > tile.red() + 40, qPrintable(tile.name()));
    QList<QColor> steel = {at(0.5, 0.24), at(0.5, 0.76)};  // the flanges
    if (size >= 48)
        steel << at(0.5, 0.5);  // the web, under two pixels wide at 16
    for (const QColor& c : steel) {
        QCOMPARE(c.alpha(), 255);
        QVERIFY2(c.lightness() > 170, qPrintable(c.name()));
    }
}

void ProgramIconTest::aboutBoxShowsBuildVersion()
{
    auto* version = reg->AboutBox->findChild<QLabel*>(QStringLiteral("Version"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Versão " TARVENA_VERSION));
    auto* icon = reg->AboutBox->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QVERIFY(icon && !icon->pixmap().isNull());
}

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
