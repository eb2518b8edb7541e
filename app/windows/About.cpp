#include "About.h"

namespace ketro {

void ShowAbout(QWidget*) {}
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}
void TAboutBox::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

}  // namespace ketro
