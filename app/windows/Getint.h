#pragma once
// The whole-number entry dialog (used for the debt analysis window's plus amount). Created
// when opened and destroyed when closed.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace ketro {

class Prompts;

// Opens the dialog with `number` as its text, selected and focused; the field holds at most
// `maxChars` characters and takes only digits. On OK `number` becomes the field's value and
// the result is true; on Cancel `number` is unchanged. An empty field cannot be read: OK
// then says so and the dialog stays open.
bool AskWholeNumber(QWidget* parent, Prompts& prompts, const QString& title, const QString& prompt,
                    int maxChars, std::int32_t& number);

class TGetIntDlg : public QDialog {
    Q_OBJECT
public:
    TGetIntDlg(Prompts& prompts, const QString& title, const QString& prompt, int maxChars,
               std::int32_t number, QWidget* parent = nullptr);

    // The OK button: reads the field; closes with OK when it is a whole number.
    bool ConfirmOk();
    std::int32_t Number() const { return number_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompts& prompts_;
    std::int32_t number_;
    QLabel* lblPrompt = nullptr;
    QLineEdit* editNumber = nullptr;
};

}  // namespace ketro
