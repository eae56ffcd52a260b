// A seeded monkey: from the main window it does one random plausible user
// action at a time in whatever window is in front — types a text, picks a
// radio button or a list item, presses a button, answers a message box — and
// after each one checks that no visible label shows an infinity or a NaN.
// The numbers it types are plausible ones and hostile ones (negative, zero,
// huge, tiny, no number at all); values out of range are refused where they
// are typed, so no floating-point error box may ever appear: one fails the
// run with the values that led there. After a refusal it retypes the field
// the message pointed to, as a user would. A crash or a hang fails the run
// by itself; the actions leading to a failure are printed (MONKEY_TRACE=1
// prints all of them as they happen).
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "ProgramFixture.h"
#include "core/app/RegrasEntrada.h"
#include "ui/kit/Numbers.h"
#include "ui/app/Principal.h"

namespace {
// Hostile texts: zero, negatives, the edges of the accepted magnitudes and
// beyond them, values that overflow or underflow a double, and texts that
// are no number at all.
const QStringList hostile = {
    QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("-3"), QStringLiteral("-250"),
    QStringLiteral("-0,0001"), QStringLiteral("1e300"), QStringLiteral("-1e300"), QStringLiteral("1e-300"),
    QStringLiteral("1000000000000"), QStringLiteral("1000000000001"), QStringLiteral("99999999999999"),
    QStringLiteral("0,0001"), QStringLiteral("0,00009"), QStringLiteral("1e-5"), QStringLiteral("1e13"),
    QStringLiteral("abc"), QString(), QStringLiteral("1.5"), QStringLiteral("1.000"), QStringLiteral("nan"),
    QStringLiteral("inf"), QStringLiteral("1,2,3"),
};

// A plausible value, with a comma: a coefficient between 0 and 1 half of the
// time, otherwise spread over five decades so that thicknesses, dimensions,
// properties and loads all come up.
QString plausible(QRandomGenerator& rng)
{
    const double value = rng.bounded(2) ? rng.bounded(1.0) : std::pow(10.0, rng.bounded(5.0) - 2.0);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2 + rng.bounded(2));
}

// The buttons that move the program on.
const QStringList mainButtons = {
    QStringLiteral("Esforço."), QStringLiteral("Perfil."), QStringLiteral("Calcular!"),
    QStringLiteral("Próxima tela"), QStringLiteral("OK!"), QStringLiteral("Continuar!"),
    QStringLiteral("Continua."), QStringLiteral("Resultados"), QStringLiteral("Fechar"),
    QStringLiteral("OK"),
};

constexpr int hangSeconds = 30;
constexpr int stallTicks = 100000;

// The offscreen platform's complaint about every fixed-size window drowns
// the log.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        defaultHandler(type, context, text);
}

QString badLabel()
{
    static const QRegularExpression bad(QStringLiteral("(?<!\\p{L})(inf|infinity|nan)(?!\\p{L})"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (label->isVisible() && bad.match(label->text()).hasMatch())
                return QStringLiteral("%1/%2: \"%3\"").arg(top->objectName(), label->objectName(), label->text());
        }
    }
    return QString();
}

template <typename T>
QList<T*> usable(QWidget* window)
{
    QList<T*> found;
    for (T* w : window->findChildren<T*>()) {
        if (w->isVisible() && w->isEnabled() && w->window() == window)
            found << w;
    }
    return found;
}
}  // namespace

class MonkeyTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useCommaLocale();
        defaultHandler = qInstallMessageHandler(quietHandler);
    }
    void init() { startProgram(); }
    void cleanup();
    void cleanupTestCase();

    void detectsInfinityOnLabel_data();
    void detectsInfinityOnLabel();
    void randomActions_data();
    void randomActions();

private:
    void tick();
    int hiddenRuns() const;
    QWidget* inFront();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void act(QWidget* window);
    void type(QWidget* window, QLineEdit* edit, const QString& text);
    void windDown(QWidget* modal);
    void note(const QString& what);
    QString trace();
    // What the user typed, as the state holds it.
    QString typedValues() const;

    TForm3* main_ = nullptr;
    QRandomGenerator rng_;
    int stepsLeft_ = 0;
    int baseLoopLevel_ = 0;
    int waited_ = 0;
    QHash<QWidget*, int> hiddenRunsAtShow_;
    bool pending_ = false;
    QString failure_;
    QSet<QString> seen_;
    bool retype_ = false;  // a refusal put the focus where the user retypes
    qint64 actions_ = 0, typed_ = 0, messages_ = 0;

    std::mutex logMutex_;
    std::deque<QString> log_;
    std::atomic<qint64> lastTick_{0};
};

void MonkeyTest::cleanup()
{
    const QString problems = stopProgram();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void MonkeyTest::cleanupTestCase()
{
    qInfo("all seeds: %lld actions, %lld values typed, %lld information boxes (the refusals among them)", actions_, typed_,
          messages_);
}

QString MonkeyTest::typedValues() const
{
    QStringList lines{QStringLiteral("Tipo_Esforco = %1, Tipo_Perfil = %2").arg(dc->Tipo_Esforco).arg(dc->Tipo_Perfil)};
    for (const std::string& name : camposDeEntrada()) {
        const double value = *campoPorNome(*dc, name);
        if (value != 0)
            lines << QStringLiteral("%1 = %2").arg(QString::fromStdString(name)).arg(value, 0, 'g', 17);
    }
    return lines.join(QStringLiteral("; "));
}

void MonkeyTest::detectsInfinityOnLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bad");
    QTest::newRow("inf") << "Nd = inf kN" << true;
    QTest::newRow("-nan") << "-nan" << true;
    QTest::newRow("1,#INF") << "1,#INF" << true;
    QTest::newRow("Infinity") << "Infinity" << true;
    QTest::newRow("NaN") << "NaN" << true;
    QTest::newRow("a word") << "Informações" << false;
    QTest::newRow("a number") << "12,50 kN" << false;
}

void MonkeyTest::detectsInfinityOnLabel()
{
    QFETCH(QString, text);
    QFETCH(bool, bad);
    QWidget window;
    auto* label = new QLabel(text, &window);
    window.show();
    QCOMPARE(badLabel().isEmpty(), !bad);
    label->hide();
    QVERIFY(badLabel().isEmpty());
}

void MonkeyTest::randomActions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    // MONKEY_SEEDS=N runs more seeds when hunting.
    const quint32 seeds = std::max(12, qEnvironmentVariableIntValue("MONKEY_SEEDS"));
    for (quint32 seed = 1; seed <= seeds; ++seed)
        QTest::addRow("seed %u", seed) << seed << 2000;
}

void MonkeyTest::note(const QString& what)
{
    if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
        std::fprintf(stderr, "monkey: %s\n", qPrintable(what));
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.push_back(what);
    if (log_.size() > 40)
        log_.pop_front();
}

QString MonkeyTest::trace()
{
    std::lock_guard<std::mutex> lock(logMutex_);
    QStringList lines(log_.begin(), log_.end());
    return lines.join(QLatin1Char('\n'));
}

static qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MonkeyTest::tick()
{
    lastTick_ = nowMs();
    if (pending_)
        return;
    if (failure_.isEmpty()) {
        const QString bad = badLabel();
        if (!bad.isEmpty())
            failure_ = QStringLiteral("infinity or NaN on a label: %1").arg(bad);
    }
    if (stepsLeft_ <= 0 || !failure_.isEmpty()) {
        QWidget* window = inFront();
        if (window && window != main_)
            windDown(window);
        return;
    }
    pending_ = true;
    // The action runs from its own event: one that opens a modal window
    // blocks there, and this timer must go on acting inside it.
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (QWidget* window = inFront()) {
            --stepsLeft_;
            act(window);
        }
    });
}

// Modal runs on the stack beyond the modal windows on screen.
int MonkeyTest::hiddenRuns() const
{
    int modals = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        modals += w->isVisible() && w->windowModality() != Qt::NonModal;
    return QThread::currentThread()->loopLevel() - baseLoopLevel_ - modals;
}

QWidget* MonkeyTest::inFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal ? modal : main_;
    // A window that has just been closed leaves its modal run a moment
    // later; in between no user can reach the window that was beneath it,
    // which the synthetic clicks would. A window opened from the closing
    // one's handler is in front for real: it counts the runs beneath it
    // when it is shown.
    if (hiddenRuns() > hiddenRunsAtShow_.value(front)) {
        if (++waited_ > stallTicks) {
            std::fprintf(stderr, "monkey: a closed window's modal run does not end (in front: %s); last actions:\n%s\n",
                         qPrintable(front->objectName()), qPrintable(trace()));
            std::abort();
        }
        return nullptr;
    }
    waited_ = 0;
    return front;
}

bool MonkeyTest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Shown by exec(), whose run starts right after.
        if (w->isWindow() && w->windowModality() != Qt::NonModal)
            hiddenRunsAtShow_[w] = hiddenRuns() + 1;
    }
    return false;
}

void MonkeyTest::windDown(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* b = box->buttons().value(0))
            return b->click();
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->hide();
}

void MonkeyTest::act(QWidget* window)
{
    const QString name = window->objectName();
    seen_.insert(name);
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        if (box->icon() == QMessageBox::Critical && failure_.isEmpty())
            failure_ = QStringLiteral("floating-point error box \"%1\"; values: %2").arg(box->text(), typedValues());
        const QList<QAbstractButton*> buttons = box->buttons();
        QAbstractButton* b = buttons.value(rng_.bounded(int(buttons.size())));
        note(QStringLiteral("box \"%1\": %2").arg(box->text(), b->text()));
        // An information box over a window whose focus is in an edit box:
        // the field a refusal names.
        retype_ = box->icon() == QMessageBox::NoIcon;
        messages_ += retype_;
        return b->click();
    }
    if (qobject_cast<QFileDialog*>(window)) {
        // Files are left alone: the dialog is cancelled, nothing is written.
        note(QStringLiteral("%1: cancel").arg(name));
        return windDown(window);
    }
    ++actions_;
    if (std::exchange(retype_, false)) {
        auto* edit = qobject_cast<QLineEdit*>(window->focusWidget());
        if (edit && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && rng_.bounded(4) != 0)
            return type(window, edit, plausible(rng_));
    }

    if (window == main_) {
        // The file dialogs and "Fechar" of the menu are left alone.
        if (rng_.bounded(50) == 0) {
            note(QStringLiteral("TForm3: Limpar"));
            return main_->findChild<QAction*>(QStringLiteral("Limpar1"))->trigger();
        }
    }

    QList<QPushButton*> buttons = usable<QPushButton>(window);
    // Like the menu's file dialogs, saving a chart's picture is left alone:
    // it would write files wherever the dialog starts.
    buttons.removeIf([](QPushButton* b) { return b->objectName() == QLatin1String("BitBtnSalvar"); });
    QList<QPushButton*> progress;
    for (QPushButton* b : buttons) {
        if (mainButtons.contains(b->text()))
            progress << b;
    }
    if (buttons.isEmpty() || rng_.bounded(40) == 0) {
        // The title bar's close box; only windows that allow it close.
        note(QStringLiteral("%1: close").arg(name));
        window->close();
        return;
    }
    if (!progress.isEmpty() && rng_.bounded(4) == 0) {
        QPushButton* b = progress.value(rng_.bounded(int(progress.size())));
        note(QStringLiteral("%1: press %2 \"%3\"").arg(name, b->objectName(), b->text()));
        return clickButton(b);
    }

    const QList<QLineEdit*> edits = usable<QLineEdit>(window);
    if (rng_.bounded(4) == 0) {
        // A user fills in what is still empty or no number.
        QList<QLineEdit*> blank;
        for (QLineEdit* edit : edits)
            if (!edit->isReadOnly() && !readNumber(edit->text()))
                blank << edit;
        if (!blank.isEmpty())
            return type(window, blank.value(rng_.bounded(int(blank.size()))), plausible(rng_));
    }
    const QList<QRadioButton*> radios = usable<QRadioButton>(window);
    const QList<QComboBox*> combos = usable<QComboBox>(window);
    for (QComboBox* combo : combos) {
        // A user picks from a list before pressing the button beside it.
        if (combo->currentIndex() < 0 && rng_.bounded(3) == 0) {
            const int item = rng_.bounded(combo->count());
            note(QStringLiteral("%1: item %2 of %3").arg(name).arg(item).arg(combo->objectName()));
            combo->setCurrentIndex(item);
            return;
        }
    }
    const int total = int(edits.size() + radios.size() + combos.size() + buttons.size());
    qsizetype pick = rng_.bounded(total);
    if (pick < edits.size()) {
        QLineEdit* edit = edits[pick];
        if (edit->isReadOnly())
            return note(QStringLiteral("%1: read-only %2").arg(name, edit->objectName()));
        return type(window, edit, rng_.bounded(3) == 0 ? hostile[rng_.bounded(int(hostile.size()))] : plausible(rng_));
    }
    pick -= edits.size();
    if (pick < radios.size()) {
        QRadioButton* radio = radios[pick];
        note(QStringLiteral("%1: radio %2 \"%3\"").arg(name, radio->objectName(), radio->text()));
        return clickButton(radio);
    }
    pick -= radios.size();
    if (pick < combos.size()) {
        QComboBox* combo = combos[pick];
        const int item = rng_.bounded(combo->count() + 1) - 1;
        note(QStringLiteral("%1: item %2 of %3").arg(name).arg(item).arg(combo->objectName()));
        combo->setCurrentIndex(item);
        return;
    }
    pick -= combos.size();
    QPushButton* b = buttons[pick];
    note(QStringLiteral("%1: press %2 \"%3\"").arg(name, b->objectName(), b->text()));
    clickButton(b);
}

void MonkeyTest::type(QWidget* window, QLineEdit* edit, const QString& text)
{
    ++typed_;
    note(QStringLiteral("%1: type \"%2\" into %3").arg(window->objectName(), text, edit->objectName()));
    edit->setFocus();
    edit->selectAll();
    edit->clear();
    QTest::keyClicks(edit, text);
}

void MonkeyTest::randomActions()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    rng_.seed(seed);
    stepsLeft_ = steps;
    pending_ = false;
    failure_.clear();
    seen_.clear();
    log_.clear();
    retype_ = false;
    main_ = showMainWindow();
    baseLoopLevel_ = QThread::currentThread()->loopLevel();
    waited_ = 0;
    hiddenRunsAtShow_.clear();
    qApp->installEventFilter(this);

    // A hang inside the program stops every timer of the test: a thread
    // of its own reports it with the actions that led there.
    lastTick_ = nowMs();
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (!done && nowMs() - lastTick_ > hangSeconds * 1000) {
                std::fprintf(stderr, "monkey: no event for %d s (seed %u); last actions:\n%s\n", hangSeconds,
                             seed, qPrintable(trace()));
                std::abort();
            }
        }
    });

    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &MonkeyTest::tick);
    timer.start();
    // Checked only here, outside every modal run: the last windows closed
    // may let the program open others.
    while ((stepsLeft_ > 0 && failure_.isEmpty()) || QApplication::activeModalWidget())
        QTest::qWait(5);
    timer.stop();
    qApp->removeEventFilter(this);
    done = true;
    watchdog.join();

    QStringList windows(seen_.begin(), seen_.end());
    windows.sort();
    qInfo("seed %u reached %d windows: %s", seed, int(windows.size()), qPrintable(windows.join(QLatin1Char(' '))));
    if (!failure_.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1\nlast actions:\n%2").arg(failure_, trace())));
    QVERIFY(badLabel().isEmpty());
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
