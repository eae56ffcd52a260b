#include <QtTest>
class MemorialTest : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(MemorialTest)
#include "MemorialTest.moc"
