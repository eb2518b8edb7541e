#pragma once
// The about box: product name, version and the maker's notices.

#include <QDialog>

namespace ketro {

// Opens the about box modally; it is destroyed when closed.
void ShowAbout(QWidget* parent);

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace ketro
