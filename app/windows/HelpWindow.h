// The help window: HTML topics compiled into the program's resources, shown in a browser
// window with contents, back and forward. One topic per page (CONTENTS, Goto_FAQs,
// CreditorInfo, Debt_Analysis_Screen, ReportBuilder, ChangingPersonalMessage).
#pragma once

#include <QString>

class QWidget;

namespace ketro {

// Shows the help window (one per program, created on first use) at `topic`. An unknown
// topic name falls back to CONTENTS, so a dialog's Help button never shows an empty page.
void ShowHelpTopic(QWidget* parent, const QString& topic);

// The resource path of a topic's page (":/help/<topic>.html"); empty when there is no such page.
QString HelpTopicPath(const QString& topic);

} // namespace ketro
