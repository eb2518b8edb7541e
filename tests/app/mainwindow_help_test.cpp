// The help topics compiled into the program and the help window that shows them.

#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include "HelpWindow.h"
#include "mainwindow_support.h"

using namespace ketro;
using namespace ketro::testing;

namespace {
// Every help page may link only to these six topics; any other link target fails the first test.
const QStringList kTopics = {"CONTENTS",      "Goto_FAQs",
                             "CreditorInfo",  "Debt_Analysis_Screen",
                             "ReportBuilder", "ChangingPersonalMessage"};
}

class MainWindowHelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyTopicIsAPageWithLinksThatResolve();
    void menuOpensContentsAndQuestions();
    void unknownTopicShowsContents();
    void helpWorksBesideAModalDialog();
};

void MainWindowHelpTest::everyTopicIsAPageWithLinksThatResolve() {
    // Captures each href up to a '#' or the closing quote, so anchors within a page are not part
    // of the target.
    const QRegularExpression link("href=\"([^\"#]+)\"");
    for (const QString& topic : kTopics) {
        const QString path = HelpTopicPath(topic);
        QVERIFY2(!path.isEmpty(), qPrintable(topic));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The page must be longer than 1500 characters, so a page with almost no content fails.
        QVERIFY2(html.size() > 1500, qPrintable(topic + " is too short to help anyone"));
        for (const auto& m : link.globalMatch(html)) {
            QString target = m.captured(1);
            // Removes the last five characters, assuming every link ends in ".html"; any other
            // ending leaves a name that is not in kTopics.
            target.chop(5);  // ".html"
            QVERIFY2(kTopics.contains(target), qPrintable(topic + " links to " + m.captured(1)));
        }
    }
}

void MainWindowHelpTest::menuOpensContentsAndQuestions() {
    MainWindowFixture f;
    f.Action("mnuContents")->trigger();
    THelpWindow* help = THelpWindow::Instance();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->CurrentTopic(), QString("CONTENTS"));
    QVERIFY(help->findChild<QTextBrowser*>("HelpBrowser")->toPlainText().contains("Pledge Money"));
    f.Action("mnuFaq")->trigger();
    // The FAQ action reuses the same help window and only changes its topic.
    QCOMPARE(THelpWindow::Instance(), help);  // one help window, reused
    QCOMPARE(help->CurrentTopic(), QString("Goto_FAQs"));
    help->close();
}

void MainWindowHelpTest::unknownTopicShowsContents() {
    // With a null parent and an unknown topic, the help window falls back to the contents page.
    ShowHelpTopic(nullptr, "NoSuchTopic");
    QCOMPARE(THelpWindow::Instance()->CurrentTopic(), QString("CONTENTS"));
    THelpWindow::Instance()->close();
}

void MainWindowHelpTest::helpWorksBesideAModalDialog() {
    // A Help button inside a modal dialog must give a window the user can read and use.
    QDialog dialog;
    bool usable = false;
    // The callback runs while dialog.exec() blocks, so this is the point where a user inside the
    // dialog would press Help.
    auto watch = WhenModal<QDialog>([&usable](QDialog* modal) {
        ShowHelpTopic(modal, "CreditorInfo");
        THelpWindow* help = THelpWindow::Instance();
        // A modal dialog blocks every window but its own descendants.
        bool ownedByModal = false;
        // The loop walks the help window's parents up to the top; it counts as usable only if the
        // modal dialog is among them, since a modal dialog leaves other windows unreachable.
        for (QWidget* w = help; w; w = w->parentWidget()) ownedByModal |= (w == modal);
        usable =
            help && help->isVisible() && help->CurrentTopic() == "CreditorInfo" && ownedByModal;
        // Accepting the dialog ends exec(), so the test does not hang after the check.
        modal->accept();
    });
    dialog.exec();
    QVERIFY(watch->handled);
    QVERIFY(usable);
}

QTEST_MAIN(MainWindowHelpTest)
#include "mainwindow_help_test.moc"
