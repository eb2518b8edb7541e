#pragma once
// Shared helpers of the dialog tests: answering a modal dialog from inside its exec(), and
// an accessibility check that every input of a window is named.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace dialogs_test {

// Arms a watcher before the code that opens a modal dialog: once the active modal widget has
// `objectName`, `answer` runs with it. If it never shows within `timeoutMs`, every modal
// widget is rejected so that the test fails instead of hanging. Returns a flag that tells
// whether the answer ran.
inline std::shared_ptr<bool> WhenModal(const QString& objectName,
                                       std::function<void(QWidget*)> answer, int timeoutMs = 5000) {
    auto answered = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName) {
            timer->stop();
            timer->deleteLater();
            *answered = true;
            // Keys and focus changes need the dialog to be the active window (the offscreen
            // platform does not activate a window shown again after being hidden).
            if (QApplication::activeWindow() != modal)
                modal->activateWindow();
            if (!QTest::qWaitForWindowActive(modal))
                qWarning("modal dialog never active");
            answer(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            while (QWidget* open = QApplication::activeModalWidget()) {
                open->close();
                if (QApplication::activeModalWidget() == open)
                    break;
            }
        }
    });
    timer->start();
    return answered;
}

// Inputs (line edits not inside a combo box, combo boxes) without a buddy label or an
// accessible name, by object name.
inline QStringList UnnamedInputs(QWidget* window) {
    QList<QWidget*> inputs;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            inputs << edit;
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) inputs << box;
    QStringList unnamed;
    for (QWidget* input : inputs) {
        bool named = !input->accessibleName().isEmpty();
        for (QLabel* label : window->findChildren<QLabel*>()) named |= label->buddy() == input;
        if (!named)
            unnamed << input->objectName();
    }
    return unnamed;
}

// Drops Qt's note that the offscreen platform cannot size fixed-size dialogs' frames. Call
// in initTestCase (QTest installs its own handler when a test object starts) and undo in
// cleanupTestCase.
inline QtMessageHandler& PreviousMessageHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}
inline void QuietOffscreenNotes() {
    PreviousMessageHandler() = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains("propagateSizeHints"))
                return;
            if (QtMessageHandler previous = PreviousMessageHandler()) {
                previous(type, context, message);
            }
        });
}
inline void RestoreMessages() {
    qInstallMessageHandler(PreviousMessageHandler());
}

}  // namespace dialogs_test
