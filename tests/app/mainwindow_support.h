#pragma once
// Helpers of the main window tests: a window on a scratch program folder with scripted
// prompts and file dialogs, answering the modal creditor entry dialog, reading the window's
// texts by objectName.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Getinfo1.h"
#include "Ketrofrm.h"
#include "KetrofrmFileDialogs.h"
#include "KglobalsPro.h"
#include "Prompts.h"
#include "Strstuff.h"

namespace ketro::testing {

// Arms a watcher before an action that opens a modal dialog of type T: when the dialog is up,
// `act` runs on it (and must close it). A dialog still open after `timeoutMs` is rejected so a
// failing test never hangs. The watch ends when the returned handle goes; `handled` tells
// whether `act` ran.
struct ModalWatch {
    bool handled = false;
    QPointer<QTimer> poll;
    ~ModalWatch() {
        if (poll)
            poll->deleteLater();
    }
    explicit operator bool() const { return handled; }
};

template <class T>
std::shared_ptr<ModalWatch> WhenModal(std::function<void(T*)> act, int timeoutMs = 5000) {
    auto watch = std::make_shared<ModalWatch>();
    std::weak_ptr<ModalWatch> weak = watch;
    watch->poll = new QTimer(qApp);
    watch->poll->setInterval(10);
    QObject::connect(watch->poll, &QTimer::timeout, [weak, act] {
        auto w = weak.lock();
        if (!w || w->handled)
            return;
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            w->handled = true;
            w->poll->stop();
            act(dialog);
        }
    });
    watch->poll->start();
    QTimer::singleShot(timeoutMs, watch->poll, [weak] {
        auto w = weak.lock();
        if (!w || w->handled)
            return;
        w->poll->stop();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    return watch;
}

struct Debt {
    QString name;
    QString apr;
    QString balance;
    QString payment;
    bool loan = false;
};

// Fills the entry dialog and presses OK (or Cancel).
inline std::shared_ptr<ModalWatch> AnswerEntryDialog(const Debt& debt, bool ok = true) {
    return WhenModal<TCreditorInfo>([debt, ok](TCreditorInfo* dialog) {
        dialog->findChild<QLineEdit*>("editCreditorName")->setText(debt.name);
        dialog->findChild<QLineEdit*>("editAPR")->setText(debt.apr);
        dialog->findChild<QLineEdit*>("editBalance")->setText(debt.balance);
        dialog->findChild<QLineEdit*>("editPayment")->setText(debt.payment);
        dialog->findChild<QRadioButton*>(debt.loan ? "rbLoanMortgage" : "rbCreditCard")
            ->setChecked(true);
        dialog->findChild<QPushButton*>(ok ? "btnOK" : "btnCancel")->click();
    });
}

// A main window on a scratch program folder.
class MainWindowFixture {
public:
    explicit MainWindowFixture(MainFormServices services = {}) {
        if (services.colourDepth == 0)
            services.colourDepth = 24;
        services_ = std::move(services);
        Open();
    }
    ~MainWindowFixture() { Close(); }

    // A new window on the same folder, with the preferences read from the file again.
    void Reopen() {
        Close();
        Open();
    }

    TMainForm& Window() { return *window_; }
    Plan& CurrentPlan() { return window_->CurrentPlan(); }
    QString Folder() const { return folder_.path(); }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    std::filesystem::path ProgramFolderPath() const { return folder_.path().toStdString(); }

    template <class T>
    T* Find(const char* name) {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no child named %s", name);
        return found;
    }
    QTableWidget* Grid() { return Find<QTableWidget>("sgridCreditorInfo"); }
    QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }
    QString Text(const char* labelName) { return Find<QLabel>(labelName)->text(); }
    QString Modified() { return Text("pnlModified"); }
    QString Pledge() { return Find<QPushButton>("btnPledgeMoney")->text(); }
    QAction* Action(const char* name) { return Find<QAction>(name); }

    // Adds a debt through the entry dialog, as a user does with "Add...".
    bool Add(const Debt& debt) {
        auto watch = AnswerEntryDialog(debt);
        Find<QPushButton>("btnAdd")->click();
        return watch->handled;
    }
    void AddThree() {
        Add({"Visa", "18.00", "4321.00", "120.00"});
        Add({"Car Loan", "6.50", "12000.00", "350.00", true});
        Add({"Store Card", "21.90", "850.50", "40.00"});
    }
    void SelectRow(int row) { Grid()->setCurrentCell(row, 1); }
    // Saves the plan (the first time as "plan.KPF" in the scratch folder), which clears
    // "Modified"; an empty plan is never modified and is left alone.
    void Save() {
        if (CurrentPlan().list.count == 0)
            return;
        if (CurrentPlan().fileName.empty())
            fileDialogs.answers = {PathOf("plan")};
        if (!window_->SavePlan())
            qFatal("could not save the plan");
    }

    ScriptedPrompts prompts;
    ScriptedFileDialogs fileDialogs;

private:
    void Open() {
        const std::filesystem::path folder = ProgramFolderPath();
        window_ = std::make_unique<TMainForm>(prompts, fileDialogs, folder,
                                              LoadPreferences(folder).preferences, services_);
        window_->show();
    }
    void Close() {
        if (!window_)
            return;
        // Leave without the exit question.
        window_->CurrentPlan().modified = false;
        window_->close();
        window_.reset();
    }

    QTemporaryDir folder_;
    MainFormServices services_;
    std::unique_ptr<TMainForm> window_;
};

// Keys of the scripted prompts' records, for comparing whole sequences: "beep",
// "message:<text>", "input:<title>".
inline QStringList PromptSequence(const ScriptedPrompts& prompts) {
    QStringList out;
    for (const auto& r : prompts.records) {
        switch (r.kind) {
            case ScriptedPrompts::Record::kBeep:
                out << "beep";
                break;
            case ScriptedPrompts::Record::kMessage:
                out << "message:" + r.text;
                break;
            case ScriptedPrompts::Record::kInput:
                out << "input:" + r.title;
                break;
        }
    }
    return out;
}

}  // namespace ketro::testing
