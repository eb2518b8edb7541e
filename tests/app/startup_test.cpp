// Start-up: one instance per user (a later start asks the running one to come to the front),
// a lock left by a crashed run, the splash picture and its minimum time on screen.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include "Start.h"

using namespace ketro;

namespace {

QString UniqueKey() {
    return "KetroProfessionalTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString LockPath(const QString& key) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + "/" + key + ".lock";
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void secondInstanceAsksFirstToRaise();
    void lockOfEndedProcessIsTakenOver();
    void freedLockCanBeClaimedAgain();
    void unwritableLockStillStarts();
    void splashPictureIsOurOwn();
    void splashStaysAtLeastItsMinimum();
    void splashDoesNotWaitWhenStartWasSlow();
};

void StartupTest::secondInstanceAsksFirstToRaise() {
    const QString key = UniqueKey();
    SingleInstance first(key);
    QVERIFY(first.Claim());
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);

    SingleInstance second(key);
    QVERIFY(!second.Claim());
    QVERIFY(second.AskRunningToRaise(2000));
    QVERIFY(raised.wait(2000));
    QCOMPARE(raised.count(), 1);
}

void StartupTest::lockOfEndedProcessIsTakenOver() {
    const QString key = UniqueKey();
    // A process that has ended leaves its lock behind, as after a crash.
    QProcess ended;
    ended.start("true");
    QVERIFY(ended.waitForFinished(5000));
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    {
        QFile lock(LockPath(key));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\nKetroProfessional\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }
    SingleInstance instance(key);
    QVERIFY(instance.Claim());
}

void StartupTest::freedLockCanBeClaimedAgain() {
    const QString key = UniqueKey();
    {
        SingleInstance first(key);
        QVERIFY(first.Claim());
    }
    SingleInstance next(key);
    QVERIFY(next.Claim());
    // Nobody is listening under a key no instance holds.
    SingleInstance other(UniqueKey());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!other.AskRunningToRaise(300));
    QVERIFY(timer.elapsed() < 3000);
}

void StartupTest::unwritableLockStillStarts() {
    // A lock file that cannot be made must not keep the program from starting.
    SingleInstance instance("no-such-folder/" + UniqueKey());
    QVERIFY(instance.Claim());
}

void StartupTest::splashPictureIsOurOwn() {
    const QImage picture = SplashPicture();
    QCOMPARE(picture.size(), QSize(384, 131));
    // The picture from the resources, not the plain fall-back: many colours, not one.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
    const QPixmap window = SplashWindowPixmap();
    QCOMPARE(window.size(), QSize(388, 135));
    QCOMPARE(window.toImage().pixel(2 + 100, 2 + 60), picture.pixel(100, 60));
}

void StartupTest::splashStaysAtLeastItsMinimum() {
    QElapsedTimer shown;
    shown.start();
    WaitForSplash(shown);
    QVERIFY2(shown.elapsed() >= kSplashMinimumMs, qPrintable(QString::number(shown.elapsed())));
    QVERIFY(shown.elapsed() < kSplashMinimumMs + 1000);
}

void StartupTest::splashDoesNotWaitWhenStartWasSlow() {
    QElapsedTimer shown;
    shown.start();
    QTest::qWait(60);
    QElapsedTimer waited;
    waited.start();
    WaitForSplash(shown, 50);
    QVERIFY(waited.elapsed() < 20);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
