/*
 * Builds the program's about box: the program icon scaled to 64 x 64, the product name in a bold
 * font one and a half times the normal size, the version, the notices and an Ok button. ShowAbout
 * keeps the box on its own stack and runs it modally, so the box goes away when exec returns.
 */
#include "About.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace ketro {

void ShowAbout(QWidget* parent) {
    TAboutBox box(parent);
    box.exec();
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TAboutBox");
    setWindowTitle("About");

    auto* icon = new QLabel(this);
    icon->setObjectName("imgProgramIcon");
    // A picture that does not load leaves the label empty; the fixed 64 x 64 size below still
    // holds its place in the layout.
    QPixmap picture(":/ketro/ketro.png");
    if (!picture.isNull()) {
        icon->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    icon->setFixedSize(64, 64);
    icon->setAccessibleName("Program icon");

    auto* product = new QLabel("Ketro Professional", this);
    product->setObjectName("lblProductName");
    QFont productFont = product->font();
    productFont.setBold(true);
    // The size is scaled from the label's own font, so it follows whatever font the platform
    // gives.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.5);
    product->setFont(productFont);
    auto* version = new QLabel("Version 4.0", this);
    version->setObjectName("lblVersion");
    auto* notice = new QLabel(
        "A debt reduction planner.\n"
        "Copyright \u00A9 the Ketro Professional developers.\n"
        "Free software under the GNU General Public License, version 3 or later;\n"
        "it comes with ABSOLUTELY NO WARRANTY.",
        this);
    notice->setObjectName("lblCopyright");
    auto* rom = new QLabel("Rom: 3:23", this);
    rom->setObjectName("lblRom");

    auto* names = new QVBoxLayout;
    names->addWidget(product);
    names->addWidget(version);
    names->addSpacing(8);
    names->addWidget(notice);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(names);

    auto* btnOk = new QPushButton("Ok", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    // Accepting is all the box does; ShowAbout ignores the result of exec.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addStretch();
    // The stretches on either side of the button keep it centred while the rom label sits at the
    // bottom right.
    bottom->addWidget(rom, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addLayout(bottom);
    // SetFixedSize makes the box take its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The box itself holds the focus when it opens, not the button; Enter and Escape close it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs after QDialog's own show handling, so the box holds the focus again each time it is
    // shown.
    setFocus();
}

}  // namespace ketro
