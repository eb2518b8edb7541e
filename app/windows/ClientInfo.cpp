/*
 * Edits the seven client texts shown on reports through a modal dialog: a title combo box and six
 * line edits in a grid. Load fills the widgets from a ClientInfo, Fields reads them back as
 * Windows-1252 byte strings in the same order, and ApplyClientFields stores them and updates the
 * change flag. EditClientInfo runs that sequence and writes nothing when the dialog is cancelled.
 * All conversions between Qt text and the stored bytes go through ToQt and ToBytes.
 */
#include "ClientInfo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Strstuff.h"
#include "Win1252.h"

namespace ketro {

namespace {

QString ToQt(const std::string& bytes) {
    return QString::fromStdString(Win1252ToUtf8(bytes));
}
std::string ToBytes(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}

}  // namespace

// The flag only ever goes from false to true here, so a change found by an earlier edit is not
// lost when a later edit restores the old texts.
void ApplyClientFields(const std::array<std::string, 7>& fields, ClientInfo& client,
                       bool& clientInfoChanged) {
    // A copy is kept so that the whole record can be compared after all seven texts are replaced.
    const ClientInfo before = client;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Trimming comes before cutting, so leading blanks do not use up the length: three blanks
        // followed by kClientTextLength letters keep all the letters.
        client.texts[i] = TrimBlanks(fields[i]).substr(0, kClientTextLength);
    }
    if (!clientInfoChanged)
        clientInfoChanged = !(client == before);
}

bool EditClientInfo(QWidget* parent, ClientInfo& client, bool& clientInfoChanged) {
    TDlgClientInfo dialog(parent);
    dialog.Load(client);
    // On Cancel the client texts and the flag stay as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ApplyClientFields(dialog.Fields(), client, clientInfoChanged);
    return true;
}

bool EditClientInfo(QWidget* parent, Plan& plan) {
    // Passes the plan's own members, so the edit goes straight into the open plan.
    return EditClientInfo(parent, plan.client, plan.clientInfoChanged);
}

TDlgClientInfo::TDlgClientInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TDlgClientInfo");
    setWindowTitle("Client Information");

    auto* text = new QLabel("Enter client's information as it should appear on the reports", this);
    text->setObjectName("lblExplanation");

    cboxTitle = new QComboBox(this);
    cboxTitle->setObjectName("cboxTitle");
    cboxTitle->setEditable(true);
    // NoInsert keeps a typed title out of the drop-down list; it is still read back through
    // currentText.
    cboxTitle->setInsertPolicy(QComboBox::NoInsert);
    cboxTitle->addItems({"", "Mr.", "Ms.", "Mrs.", "Mr. & Mrs."});
    // The typed length is limited here as well as by the cut in ApplyClientFields.
    cboxTitle->lineEdit()->setMaxLength(static_cast<int>(kClientTextLength));
    cboxTitle->setAccessibleName("Title");

    const struct {
        const char* caption;
        const char* labelName;
        const char* editName;
    } fields[6] = {
        {"First Name", "lblFirstName", "editFirstName"},
        {"M.I.", "lblMI", "editMI"},
        {"Last Name", "lblLastName", "editLastName"},
        {"Line 2", "lblLine2", "editLine2"},
        {"Line 3", "lblLine3", "editLine3"},
        {"Line 4", "lblLine4", "editLine4"},
    };

    // Name parts side by side with their captions above; the address lines below, full width.
    auto* grid = new QGridLayout;
    auto* titleCaption = new QLabel("Title", this);
    titleCaption->setObjectName("lblTitle");
    titleCaption->setBuddy(cboxTitle);
    grid->addWidget(titleCaption, 0, 0);
    grid->addWidget(cboxTitle, 1, 0);
    // Wide enough for the longest listed title plus a few more letters.
    cboxTitle->setMinimumWidth(cboxTitle->fontMetrics().horizontalAdvance("Mr. & Mrs.MMMMM"));
    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(fields[i].caption, this);
        caption->setObjectName(fields[i].labelName);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(fields[i].editName);
        edit->setMaxLength(static_cast<int>(kClientTextLength));
        edit->setAccessibleName(fields[i].caption);
        caption->setBuddy(edit);
        edits_[i] = edit;
        // The first three entries (first name, M.I. and last name) go in columns 1 to 3, with
        // their captions in row 0 and the edits in row 1, beside the title. The address lines use
        // rows 3 to 5, each with a right-aligned caption and an edit spanning three columns; row 2
        // is left empty as the gap.
        if (i < 3) {
            grid->addWidget(caption, 0, i + 1);
            grid->addWidget(edit, 1, i + 1);
        } else {
            grid->addWidget(caption, i, 0, Qt::AlignRight);
            grid->addWidget(edit, i, 1, 1, 3);
        }
    }
    edits_[0]->setMinimumWidth(edits_[0]->fontMetrics().horizontalAdvance('M') * 10);
    edits_[1]->setFixedWidth(edits_[1]->fontMetrics().horizontalAdvance('M') * 3);
    edits_[2]->setMinimumWidth(edits_[2]->fontMetrics().horizontalAdvance('M') * 12);
    grid->setRowMinimumHeight(2, 8);  // a gap between the name and the address lines

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboxTitle, edits_[0]);
    for (int i = 0; i + 1 < 6; ++i) setTabOrder(edits_[i], edits_[i + 1]);
    setTabOrder(edits_[5], ok);
    setTabOrder(ok, cancel);
    cboxTitle->setFocus();
}

void TDlgClientInfo::Load(const ClientInfo& client) {
    cboxTitle->setEditText(ToQt(client.texts[kTitle]));
    // Relies on the six edits matching the ClientInfo indices that follow kFirstName, in the same
    // order.
    for (int i = 0; i < 6; ++i) edits_[i]->setText(ToQt(client.texts[kFirstName + i]));
}

std::array<std::string, 7> TDlgClientInfo::Fields() const {
    std::array<std::string, 7> fields;
    // currentText gives the edited text of the combo box, typed or picked from the list.
    fields[kTitle] = ToBytes(cboxTitle->currentText());
    for (int i = 0; i < 6; ++i) fields[kFirstName + i] = ToBytes(edits_[i]->text());
    return fields;
}

}  // namespace ketro
