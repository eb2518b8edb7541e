/*
 * Shows the program's HTML help pages from the Qt resources in one reusable window. HelpTopicPath
 * checks that a topic's page exists, ShowTopic falls back to CONTENTS for an unknown topic and
 * points the QTextBrowser at a qrc URL, and the Back and Forward buttons follow the browser's
 * history signals. ShowHelpTopic creates the window on first use, keeps it in gHelpWindow and
 * moves it under the modal dialog in front when there is one.
 */
#include "HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ketro {

namespace {

const char* const kContents = "CONTENTS";
// A QPointer turns null by itself when the window is destroyed, for example with a dialog it was
// made a child of; ShowHelpTopic then creates a new one.
QPointer<THelpWindow> gHelpWindow;

QUrl TopicUrl(const QString& topic) {
    // Turns ":/help/CONTENTS.html" into "qrc:/help/CONTENTS.html", the URL form QTextBrowser loads
    // resources from.
    return QUrl("qrc" + HelpTopicPath(topic));
}

}  // namespace

QString HelpTopicPath(const QString& topic) {
    const QString path = ":/help/" + topic + ".html";
    return QFile::exists(path) ? path : QString();
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Ketro Professional Help");
    // Closing only hides the window, so its history and position survive until it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    btnContents_ = new QPushButton("&Contents", this);
    btnContents_->setObjectName("btnHelpContents");
    btnBack_ = new QPushButton("&Back", this);
    btnBack_->setObjectName("btnHelpBack");
    btnForward_ = new QPushButton("&Forward", this);
    btnForward_->setObjectName("btnHelpForward");
    auto* close = new QPushButton("C&lose", this);
    close->setObjectName("btnHelpClose");

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setAccessibleName("Help topic");
    browser_->setOpenExternalLinks(true);
    // Relative links in a page are looked up under the help resources; links to outside addresses
    // open in the system's browser.
    browser_->setSearchPaths({":/help"});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnContents_);
    buttons->addWidget(btnBack_);
    buttons->addWidget(btnForward_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(btnContents_, &QPushButton::clicked, this, [this] { ShowTopic(kContents); });
    connect(btnBack_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(btnForward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The buttons follow the browser's history and start disabled because a new browser has none.
    connect(browser_, &QTextBrowser::backwardAvailable, btnBack_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, btnForward_, &QPushButton::setEnabled);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    btnBack_->setEnabled(false);
    btnForward_->setEnabled(false);
    resize(640, 560);
}

void THelpWindow::ShowTopic(const QString& topic) {
    const QString name = HelpTopicPath(topic).isEmpty() ? QString(kContents) : topic;
    browser_->setSource(TopicUrl(name));
}

QString THelpWindow::CurrentTopic() const {
    QString file = browser_->source().fileName();
    if (file.endsWith(".html"))
        file.chop(5);
    return file;
}

THelpWindow* THelpWindow::Instance() {
    return gHelpWindow;
}

void ShowHelpTopic(QWidget* parent, const QString& topic) {
    // A modal dialog blocks every window that is not its own child, so the help window is
    // made a child of the modal window in front; otherwise it stays on its own.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && parent)
        owner = parent->window();
    if (!gHelpWindow) {
        gHelpWindow = new THelpWindow(owner);
        gHelpWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        if (QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Centred once, on creation; later calls keep the window where it is.
            gHelpWindow->move(area.center() - gHelpWindow->rect().center());
        }
    } else if (gHelpWindow->parentWidget() != owner && QApplication::activeModalWidget()) {
        const QPoint position = gHelpWindow->pos();
        gHelpWindow->setParent(owner, Qt::Window);
        gHelpWindow->move(position);
    }
    gHelpWindow->ShowTopic(topic);
    gHelpWindow->show();
    gHelpWindow->raise();
    gHelpWindow->activateWindow();
}

}  // namespace ketro
