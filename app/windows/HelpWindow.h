// The help window: HTML topics compiled into the program's resources, shown in a browser
// window with contents, back and forward. One topic per page (CONTENTS, Goto_FAQs,
// CreditorInfo, Debt_Analysis_Screen, ReportBuilder, ChangingPersonalMessage).
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace ketro {

// Shows the help window (one per program, created on first use) at `topic`. An unknown
// topic name falls back to CONTENTS, so a dialog's Help button never shows an empty page.
// The window is not modal: it can stay open beside the window it was called from, also
// beside a modal dialog.
void ShowHelpTopic(QWidget* parent, const QString& topic);

// The resource path of a topic's page (":/help/<topic>.html"); empty when there is no such page.
QString HelpTopicPath(const QString& topic);

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    void ShowTopic(const QString& topic);
    // The topic shown now (the page's file name without ".html").
    QString CurrentTopic() const;

    // The program's help window, or nullptr before the first ShowHelpTopic.
    static THelpWindow* Instance();

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* btnContents_ = nullptr;
    QPushButton* btnBack_ = nullptr;
    QPushButton* btnForward_ = nullptr;
};

}  // namespace ketro
