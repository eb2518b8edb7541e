/*
 * Runs the pledge prompt as a loop: show the amount, read the reply with ReadPledgeEntry under the
 * current currency symbol, then refuse it, ask for confirmation, or return it. Text is converted
 * to Windows-1252 for the rule and back to UTF-8 for display.
 */
#include "PledgeDialog.h"

#include <QString>

#include "PledgeStuff.h"
#include "Prompts.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro {

namespace {

QString ToQt(const std::string& bytes) {
    return QString::fromStdString(Win1252ToUtf8(bytes));
}

}  // namespace

std::int32_t AskPledgeAmount(QWidget* parent, Prompts& prompts, std::int32_t amount) {
    for (;;) {
        // Every round, including one after a refusal or a No, starts again from the original
        // amount rather than the rejected text.
        QString text = QString::number(amount);
        if (!prompts.InputText(parent, kPledgeBoxTitle, kPledgeBoxPrompt, text))
            return amount;
        const PledgeEntry entry =
            ReadPledgeEntry(Utf8ToWin1252(text.toStdString()), CurrencySymbol());
        if (entry.kind != PledgeEntry::Kind::Accepted) {
            prompts.Beep();
            prompts.Message(parent, kPledgeBoxTitle, ToQt(entry.message), PromptIcon::Warning,
                            kButtonOk);
            continue;
        }
        if (entry.needsConfirmation) {
            prompts.Beep();
            if (prompts.Message(parent, "Confirm", ToQt(entry.confirmationText),
                                PromptIcon::Question, kButtonYes | kButtonNo) != kButtonYes) {
                continue;
            }
        }
        return entry.amount;
    }
}

}  // namespace ketro
