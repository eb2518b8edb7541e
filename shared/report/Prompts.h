#pragma once
// Message boxes, input boxes and the beep go through this seam. Windows take a Prompts& in
// their constructor; the program passes QtPrompts, the tests a ScriptedPrompts that records
// every text and gives scripted answers, so no real modal box ever blocks a test.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace ketro {

enum class PromptIcon { Information, Warning, Error, Question };

// Buttons, combinable as flags.
enum PromptButton : int { kButtonOk = 1, kButtonCancel = 2, kButtonYes = 4, kButtonNo = 8 };

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a message with the given buttons; returns the button pressed (Escape or closing
    // the box gives Cancel when offered, else No when offered, else Ok).
    virtual PromptButton Message(QWidget* parent, const QString& title, const QString& text,
                                 PromptIcon icon, int buttons) = 0;
    // A one-line input box. Returns false when cancelled; `text` holds the initial text and,
    // on OK, the text entered.
    virtual bool InputText(QWidget* parent, const QString& title, const QString& prompt,
                           QString& text) = 0;
    virtual void Beep() = 0;
};

class QtPrompts : public Prompts {
public:
    PromptButton Message(QWidget* parent, const QString& title, const QString& text,
                         PromptIcon icon, int buttons) override;
    bool InputText(QWidget* parent, const QString& title, const QString& prompt,
                   QString& text) override;
    void Beep() override;
};

// Records every prompt in order; answers messages from `answers` and input boxes from
// `inputs` (front first). With no scripted answer left, a message gets its default button
// (as for Escape) and an input box is cancelled; both are recorded, so a test can see it.
class ScriptedPrompts : public Prompts {
public:
    struct Record {
        enum Kind { kMessage, kInput, kBeep } kind;
        QString title;
        QString text;
        PromptIcon icon = PromptIcon::Information;
        int buttons = 0;
    };
    std::deque<PromptButton> answers;
    std::deque<QString> inputs;  // a null QString means "Cancel"
    std::vector<Record> records;

    PromptButton Message(QWidget* parent, const QString& title, const QString& text,
                         PromptIcon icon, int buttons) override;
    bool InputText(QWidget* parent, const QString& title, const QString& prompt,
                   QString& text) override;
    void Beep() override;

    int BeepCount() const;
    QStringList MessageTexts() const;  // texts of the messages (not inputs or beeps), in order
    void Clear() { records.clear(); }
};

}  // namespace ketro
