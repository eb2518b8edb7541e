#include "Getint.h"

#include "Prompts.h"

namespace ketro {

bool AskWholeNumber(QWidget*, Prompts&, const QString&, const QString&, int, std::int32_t&) {
    return false;
}
TGetIntDlg::TGetIntDlg(Prompts& prompts, const QString&, const QString&, int,
                       std::int32_t number, QWidget* parent)
    : QDialog(parent), prompts_(prompts), number_(number) {}
bool TGetIntDlg::ConfirmOk() { return false; }
bool TGetIntDlg::eventFilter(QObject* watched, QEvent* event) {
    return QDialog::eventFilter(watched, event);
}

}  // namespace ketro
