/*
 * Two implementations of the same prompt calls. QtPrompts shows real Qt dialogs. ScriptedPrompts
 * shows nothing: it records every call in `records` and answers from the queued `answers` and
 * `inputs`, so dialog-driven code can run without a user. Both Message versions fall back to
 * DefaultAnswer when no usable answer comes back.
 */
#include "Prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ketro {

namespace {
// The most cautious offered button wins: Cancel over No over Ok. For example, Yes|No gives No, and
// Yes alone gives Ok.
PromptButton DefaultAnswer(int buttons) {
    if (buttons & kButtonCancel) return kButtonCancel;
    if (buttons & kButtonNo) return kButtonNo;
    return kButtonOk;
}
}  // namespace

PromptButton QtPrompts::Message(QWidget* parent, const QString& title, const QString& text,
                                PromptIcon icon, int buttons) {
    QMessageBox box(parent);
    // An empty title shows the application name instead.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    switch (icon) {
        case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
        case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons standard;
    if (buttons & kButtonYes) standard |= QMessageBox::Yes;
    if (buttons & kButtonNo) standard |= QMessageBox::No;
    if (buttons & kButtonOk) standard |= QMessageBox::Ok;
    if (buttons & kButtonCancel) standard |= QMessageBox::Cancel;
    // With no recognised button bit the box still gets Ok, so it can be closed.
    if (standard == QMessageBox::NoButton) standard = QMessageBox::Ok;
    box.setStandardButtons(standard);
    const PromptButton fallback = DefaultAnswer(buttons);
    switch (box.exec()) {
        case QMessageBox::Yes: return kButtonYes;
        case QMessageBox::No: return kButtonNo;
        case QMessageBox::Ok: return kButtonOk;
        case QMessageBox::Cancel: return kButtonCancel;
        // Any other exec result maps to the same answer a scripted prompt gives with an empty
        // queue.
        default: return fallback;
    }
}

bool QtPrompts::InputText(QWidget* parent, const QString& title, const QString& prompt,
                          QString& text) {
    bool ok = false;
    QString entered = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, text, &ok);
    // The caller's text changes only when the dialog is accepted.
    if (ok) text = entered;
    return ok;
}

void QtPrompts::Beep() { QApplication::beep(); }

PromptButton ScriptedPrompts::Message(QWidget*, const QString& title, const QString& text,
                                      PromptIcon icon, int buttons) {
    records.push_back({Record::kMessage, title, text, icon, buttons});
    // A queued answer is returned as is, even if it is not among the offered buttons.
    if (answers.empty()) return DefaultAnswer(buttons);
    PromptButton answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedPrompts::InputText(QWidget*, const QString& title, const QString& prompt,
                                QString& text) {
    // The prompt is stored in the record's text field, with a fixed Question icon and no buttons.
    records.push_back({Record::kInput, title, prompt, PromptIcon::Question, 0});
    if (inputs.empty()) return false;
    QString answer = inputs.front();
    inputs.pop_front();
    // A null QString in the queue acts as a cancelled dialog; an empty non-null string is accepted
    // as input.
    if (answer.isNull()) return false;
    text = answer;
    return true;
}

void ScriptedPrompts::Beep() { records.push_back({Record::kBeep, {}, {}, PromptIcon::Information, 0}); }

int ScriptedPrompts::BeepCount() const {
    int n = 0;
    // Each beep record adds one, since the comparison converts to 0 or 1.
    for (const auto& r : records) n += r.kind == Record::kBeep;
    return n;
}

QStringList ScriptedPrompts::MessageTexts() const {
    QStringList texts;
    for (const auto& r : records)
        if (r.kind == Record::kMessage) texts << r.text;
    return texts;
}

}  // namespace ketro
