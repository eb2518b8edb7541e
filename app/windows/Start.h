#pragma once
// Start-up of the program: one instance per user, the splash picture for at least three
// seconds while the main window is made, then the main window until it closes.

#include <QElapsedTimer>
#include <QImage>
#include <QLockFile>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

#include "Ketrofrm.h"

class QLocalServer;

namespace ketro {

// The per-user name of the lock file and the local socket.
QString SingleInstanceKey();

// The first process to lock the key becomes the running instance and listens for the others;
// a later process asks it to bring its main window to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names the lock file (in the user's runtime folder) and the socket.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock (a lock left by a process that no longer runs is taken over). True for
    // the first instance, which then listens for the others; also true when the lock file
    // cannot be made at all, so that the program still starts.
    bool Claim();
    // From a later instance: asks the running one to come to the front. Tries for up to
    // `timeoutMs` while the running instance may still be starting; true when it was asked.
    bool AskRunningToRaise(int timeoutMs = 3000);

signals:
    // Another instance asked for the main window.
    void RaiseRequested();

private:
    void Accept();

    QString key_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// Brings a window to the front, restoring it if it was minimised.
void BringToFront(QWidget* window);

// The splash picture (384 x 131) in its borderless window of 388 x 135.
constexpr int kSplashMinimumMs = 3000;
QImage SplashPicture();
QPixmap SplashWindowPixmap();

// Waits until `shownFor` has run for `minimumMs`, keeping the splash painted; returns at once
// when that time has already passed.
void WaitForSplash(const QElapsedTimer& shownFor, int minimumMs = kSplashMinimumMs);

// The whole start-up and run of the program (after QApplication was made): single instance,
// splash, preferences, main window, event loop. Returns the exit code.
int RunKetroProfessional(MainFormServices services);

}  // namespace ketro
