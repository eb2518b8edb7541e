/*
 * Starts the program, with at most one running instance per user. A key built from the user id
 * names both a lock file and a local socket. A second launch that finds the lock held asks the
 * first instance to come to the front and exits with code 0. The first launch shows a drawn
 * splash, loads the preferences and builds the main window while the splash is up, then swaps the
 * two once the minimum splash time has passed. The SingleInstance lives on RunKetroProfessional's
 * stack for the whole event loop, and its RaiseRequested signal is connected only after the main
 * window exists.
 */
#include "Start.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "KetrofrmFileDialogs.h"
#include "ProgramFolder.h"
#include "Prompts.h"

namespace ketro {

namespace {
// Accept only checks that the bytes it reads contain the word, so the trailing newline is not
// needed by the reader.
constexpr char kRaiseMessage[] = "raise\n";
}

QString SingleInstanceKey() {
    // The user id keeps users on one machine from sharing a lock and socket; for example, uid 1000
    // gives the suffix -1000.
    return QString("KetroProfessional-%1").arg(static_cast<qulonglong>(::getuid()));
}

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();
}

bool SingleInstance::Claim() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The lock file goes in the runtime folder, or the temp folder when the platform reports none,
    // and stays held as long as lock_ lives.
    lock_ = std::make_unique<QLockFile>(folder + "/" + key_ + ".lock");
    // Only a lock whose process has ended counts as stale, however old it is.
    lock_->setStaleLockTime(0);
    // Waits up to 100 ms for the lock. Only LockFailedError (another live process holds it) makes
    // Claim return false; any other error drops the lock and falls through to run without the
    // guard.
    if (!lock_->tryLock(100)) {
        const bool heldByOther = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        // A lock that cannot be written at all (no runtime folder, no rights) must not keep
        // the program from starting: it then runs without the single-instance guard.
        if (heldByOther)
            return false;
    }
    // No other instance holds the lock, so a socket of that name is left over from a crash.
    QLocalServer::removeServer(key_);
    // Parented to this object, so it is deleted with the SingleInstance; the destructor closes it
    // first.
    server_ = new QLocalServer(this);
    // UserAccessOption restricts connections to the same user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    server_->listen(key_);
    return true;
}

void SingleInstance::Accept() {
    // Drains every queued connection, because one newConnection signal can stand for several.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each socket deletes itself once it disconnects, so no list of sockets has to be kept.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Any read that contains the word emits the signal; this side then closes the
            // connection, which also lets the sender's waitForDisconnected return.
            if (socket->readAll().contains("raise"))
                emit RaiseRequested();
            socket->disconnectFromServer();
        });
    }
}

// Retries the whole connect every 100 ms until timeoutMs has passed. A single try can also block
// up to 500 ms in waitForConnected, so the total can run past the timeout by that much. Returns
// true as soon as the message was written.
bool SingleInstance::AskRunningToRaise(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(key_);
        if (socket.waitForConnected(500)) {
            socket.write(kRaiseMessage);
            const bool written = socket.waitForBytesWritten(1000);
            // Waits briefly for the running side to close the connection; the result of this wait
            // does not affect the return value.
            socket.waitForDisconnected(500);
            return written;
        }
        // The running instance may not be listening yet.
        QThread::msleep(100);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

void BringToFront(QWidget* window) {
    if (!window)
        return;
    // Clears only the minimised bit, so a maximised or full-screen state is kept, and adds the
    // active flag before showing.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

QImage SplashPicture() {
    QImage picture(":/ketro/splash.png");
    // Any picture that is missing or the wrong size is replaced, so the window's 2-pixel frame
    // always fits it exactly: 384 + 2 * 2 = 388 by 131 + 2 * 2 = 135.
    if (picture.size() != QSize(384, 131)) {
        // Never start without a splash: a plain one if the picture is missing.
        picture = QImage(384, 131, QImage::Format_RGB32);
        picture.fill(QColor(12, 58, 92));
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        QFont font("Liberation Sans");
        font.setPixelSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, "Ketro Professional");
    }
    return picture;
}

QPixmap SplashWindowPixmap() {
    // A raised bevel, with light lines along the top and left edges and dark lines along the right
    // and bottom; the picture is inset two pixels on every side.
    QPixmap window(388, 135);
    window.fill(QColor(192, 192, 192));
    QPainter painter(&window);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 387, 0);
    painter.drawLine(0, 0, 0, 134);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(387, 0, 387, 134);
    painter.drawLine(0, 134, 387, 134);
    painter.drawImage(2, 2, SplashPicture());
    return window;
}

void WaitForSplash(const QElapsedTimer& shownFor, int minimumMs) {
    // For example, a minimumMs of 3000 with 1200 ms already shown leaves 1800 ms to wait.
    const qint64 left = minimumMs - shownFor.elapsed();
    if (left <= 0)
        return;
    // Paint events still run, so the splash stays drawn; the main window is not shown yet.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
    // ExcludeUserInputEvents stops clicks and keys from being handled during the wait. The sleep
    // loop after it covers a timer that fires before the full time has passed.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    while (shownFor.elapsed() < minimumMs) QThread::msleep(1);
}

int RunKetroProfessional(MainFormServices services) {
    QApplication::setApplicationName("Ketro Professional");
    QApplication::setWindowIcon(QIcon(":/ketro/ketro.png"));
    QApplication::setFont(ProgramFont());

    // Runs before anything is shown, so a second launch returns 0 without loading preferences or
    // drawing a splash.
    SingleInstance instance(SingleInstanceKey());
    if (!instance.Claim()) {
        instance.AskRunningToRaise();
        return 0;
    }

    const std::filesystem::path folder = ProgramFolder();
    // A failing status is only reported once the main window is up; loaded.preferences is used
    // either way.
    LoadedPreferences loaded = LoadPreferences(folder);

    QElapsedTimer splashTime;
    splashTime.start();
    QSplashScreen splash(SplashWindowPixmap());
    splash.setObjectName("frmSplash");
    splash.show();
    // repaint and processEvents put the splash on screen now, before the main window's
    // construction keeps the event loop busy.
    splash.repaint();
    QApplication::processEvents();

    QtPrompts prompts;
    QtFileDialogs fileDialogs;
    TMainForm main(prompts, fileDialogs, folder, loaded.preferences, std::move(services));
    // Raise requests are ignored until the main window is visible, so a second launch during the
    // splash cannot show it early.
    QObject::connect(&instance, &SingleInstance::RaiseRequested, &main, [&main] {
        if (main.isVisible())
            BringToFront(&main);
    });

    WaitForSplash(splashTime);
    // finish ties the splash's closing to the main window; hide and processEvents then clear it
    // from the screen before main.show().
    splash.finish(&main);
    splash.hide();
    QApplication::processEvents();
    main.show();
    BringToFront(&main);
    if (!loaded.status) {
        prompts.Message(&main, "Warning",
                        QString::fromStdString(loaded.status.message()) +
                            "\n\nThe program uses its standard settings.",
                        PromptIcon::Warning, kButtonOk);
    }
    // Runs until the last window closes; instance and main stay alive on this stack frame for the
    // whole loop.
    return QApplication::exec();
}

}  // namespace ketro
