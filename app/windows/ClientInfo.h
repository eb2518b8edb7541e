#pragma once
// The client information dialog: the seven texts that identify the client on reports.
// Created when opened and destroyed when closed.

#include <QDialog>
#include <array>
#include <string>

#include "Plan.h"

class QComboBox;
class QLineEdit;

namespace ketro {

// Opens the dialog on `client`. On OK each text, without leading and trailing blanks and cut
// to 80 characters, replaces the client's text, and `clientInfoChanged` is set when any of
// them differs from what it was (letter case counts). Returns true on OK.
bool EditClientInfo(QWidget* parent, ClientInfo& client, bool& clientInfoChanged);
// The same on the open plan's client texts and its ClientInfoChanged flag. The caller marks
// the plan modified when plan.clientInfoChanged is set afterwards.
bool EditClientInfo(QWidget* parent, Plan& plan);

// The OK rule on texts (Windows-1252): stores the trimmed, cut fields into `client` and sets
// `clientInfoChanged` on a difference (an already set flag stays set).
void ApplyClientFields(const std::array<std::string, 7>& fields, ClientInfo& client,
                       bool& clientInfoChanged);

class TDlgClientInfo : public QDialog {
    Q_OBJECT
public:
    explicit TDlgClientInfo(QWidget* parent = nullptr);

    void Load(const ClientInfo& client);
    // The fields' texts as typed (Windows-1252), in ClientInfo order.
    std::array<std::string, 7> Fields() const;

private:
    QComboBox* cboxTitle = nullptr;
    std::array<QLineEdit*, 6> edits_{};  // first name .. line 4
};

}  // namespace ketro
