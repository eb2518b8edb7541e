// The main window's creditor list: add, edit, delete, move and sort with their beeps, the
// "Modified" flag, the totals, the strategy chooser and the enabling rules.

#include <QComboBox>
#include <QToolButton>

#include "ClientInfo.h"
#include "Datelib.h"
#include "Plan.h"
#include "PlanFile.h"
#include "SortStuff.h"
#include "mainwindow_support.h"

using namespace ketro;
using namespace ketro::testing;

namespace {

// The grid's amounts carry a margin of blanks that lines them up.
QString Pad(int blanks, const char* amount) {
    // Prepends the given number of blanks to the amount text, so Pad(9, "4,321.00") is nine blanks
    // followed by the eight characters of the amount; each expected cell below states its own
    // margin rather than assuming a fixed column width.
    return QString(blanks, ' ') + amount;
}

// Reads column 1 of grid rows 0 to count-1, so it reports the order the grid shows rather than
// reading the plan's entries; an empty list yields an empty QStringList.
QStringList Names(MainWindowFixture& f) {
    QStringList names;
    for (int r = 0; r < f.CurrentPlan().list.count; ++r) names << f.Cell(r, 1);
    return names;
}

// QComboBox::setCurrentIndex does not emit activated, which Qt sends only for user picks, so the
// signal is emitted by hand to reach the window's handler the way a mouse choice would.
void ChooseStrategy(MainWindowFixture& f, int code) {
    auto* chooser = f.Find<QComboBox>("cboxStrategy");
    chooser->setCurrentIndex(code);
    emit chooser->activated(code);
}

// Builds services that enable the analysis and reduction buttons: debtAnalysis writes the row it
// is given into *analysisRow, and debtReduction applies `reduce` to the plan record, leaving it
// untouched when no callback is passed. The pointed-to int must outlive the fixture, because the
// lambda keeps only the pointer.
MainFormServices FakeWindows(int* analysisRow, std::function<void(PlanRecord&)> reduce = {}) {
    MainFormServices services;
    services.debtAnalysis = [analysisRow](TMainForm&, int row) { *analysisRow = row; };
    services.debtReduction = [reduce](TMainForm&, PlanRecord& record) {
        if (reduce)
            reduce(record);
    };
    return services;
}

}  // namespace

// Each private slot is one test case run by QTEST_MAIN, and every case builds its own
// MainWindowFixture, so no window, folder or prompt record is shared between cases.
class MainWindowListTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyAndUnmodified();
    void addShowsRowsTotalsAndEnablesCommands();
    void cancelledAddStillMarksModified();
    void fullListRefusesAdd();
    void editReplacesHighlightedEntry();
    void editAndDeleteOnEmptyListOnlyBeep();
    void deleteMovesHighlightAsSpecified();
    void deletingLastEntryDisablesCommands();
    void refusedMovesBeepAndMarkModified();
    void moveFollowsEntry();
    void highlightBelowLastEntryReturns();
    void strategyChooserSortsAndSetsHint();
    void sortCommandDoesNotMarkModified();
    void windowsAreDisabledUntilBuilt();
    void debtAnalysisSortsFirstAndPassesRow();
    void debtReductionTakesBackPledgeAndStrategy();
    void debtReductionWithSameValuesLeavesFlag();
    void pledgeButtonAsksAndMarksModified();
    void startHereActsLikeAdd();
    void clientInformationMarksModifiedOnlyWhenChanged();
    void everyInputIsNamed();
    void choosersShowTheirNumberOfItems();
};

void MainWindowListTest::startsEmptyAndUnmodified() {
    MainWindowFixture f;
    QCOMPARE(f.Window().windowTitle(), QString("Ketro Professional - Main Screen"));
    QCOMPARE(f.Text("lblTotalCount"), QString("0"));
    // Money labels end in one blank, so an empty plan shows "$0.00 " rather than "$0.00".
    QCOMPARE(f.Text("lblTotalBalance"), QString("$0.00 "));
    QCOMPARE(f.Text("lblTotalPayment"), QString("$0.00 "));
    QCOMPARE(f.Pledge(), QString("$0"));
    QCOMPARE(f.Modified(), QString());
    QCOMPARE(f.Text("pnlFileName"), QString(" File:  "));
    QCOMPARE(f.Text("pnlStatus"), QString("Status Bar"));
    QVERIFY(!f.Action("mnuSave")->isEnabled());
    QVERIFY(!f.Action("mnuSaveAs")->isEnabled());
    // The grid always has 30 rows, matching the 30-entry limit used in fullListRefusesAdd; rows
    // past the last entry stay blank.
    QCOMPARE(f.Grid()->rowCount(), 30);
    // 1990 up to five years past this year (2025 at the least); a new plan starts this year.
    auto* years = f.Find<QComboBox>("cboxStartYear");
    // One item per year from 1990 through the last start year inclusive; for example, a last start
    // year of 2030 gives 2030 - 1990 + 1 = 41 items.
    QCOMPARE(years->count(), ketro::LastStartYear(ketro::CurrentYear()) - 1990 + 1);
    QCOMPARE(years->currentText(), QString::number(ketro::CurrentYear()));
    // Index 11 is the twelfth item, so the month chooser ends at December.
    QCOMPARE(f.Find<QComboBox>("cboxStartMonth")->itemText(11), QString("Dec"));
    QCOMPARE(f.Find<QComboBox>("cboxStrategy")->toolTip(),
             QString("Entries sorted by annual percentage rate"));
    QCOMPARE(f.Find<QComboBox>("cboxRepaymentPlan")->toolTip(),
             QString("Pledge Money used immediately"));
}

// AddThree enters three debts through the dialog. The totals are 4,321.00 + 12,000.00 + 850.50 =
// 17,171.50 for balance and 120 + 350 + 40 = 510.00 for payment.
void MainWindowListTest::addShowsRowsTotalsAndEnablesCommands() {
    MainWindowFixture f;
    f.AddThree();
    QCOMPARE(f.CurrentPlan().list.count, 3);
    // The dialog supplies no minimum, so the minimum column comes from the window: 15.00 for both
    // cards and the full 350.00 payment for the loan. That column exists in the grid but is
    // hidden.
    const struct {
        int row;
        QString number, name, apr, balance, payment, minimum;
    } rows[] = {
        {0, " 1", "Visa", "18.00", Pad(9, "4,321.00"), Pad(12, "120.00"), Pad(14, "15.00")},
        {1, " 2", "Car Loan", "6.50", Pad(7, "12,000.00"), Pad(12, "350.00"), Pad(12, "350.00")},
        {2, " 3", "Store Card", "21.90", Pad(12, "850.50"), Pad(14, "40.00"), Pad(14, "15.00")},
    };
    for (const auto& r : rows) {
        QCOMPARE(f.Cell(r.row, 0), r.number);
        QCOMPARE(f.Cell(r.row, 1), r.name);
        QCOMPARE(f.Cell(r.row, 2), r.apr);
        QCOMPARE(f.Cell(r.row, 3), r.balance);
        QCOMPARE(f.Cell(r.row, 4), r.payment);
        QCOMPARE(f.Cell(r.row, 5), r.minimum);
    }
    // Row 3 is the first row past the list and has an empty number cell.
    QCOMPARE(f.Cell(3, 0), QString());
    QVERIFY(f.Grid()->isColumnHidden(5));
    QCOMPARE(f.Text("lblTotalCount"), QString("3"));
    QCOMPARE(f.Text("lblTotalBalance"), QString("$17,171.50 "));
    QCOMPARE(f.Text("lblTotalPayment"), QString("$510.00 "));
    QCOMPARE(f.Modified(), QString("Modified"));
    QCOMPARE(f.Grid()->currentRow(), 2);  // the new entry is highlighted
    QVERIFY(f.Action("mnuSave")->isEnabled());
    QVERIFY(f.Action("mnuSaveAs")->isEnabled());
    QCOMPARE(f.prompts.BeepCount(), 0);
}

// Cancelling the dialog adds nothing yet still sets "Modified". Save stays disabled because Save
// tracks whether the list has entries, not the Modified flag.
void MainWindowListTest::cancelledAddStillMarksModified() {
    MainWindowFixture f;
    auto handled = AnswerEntryDialog({"Visa", "18", "100", "20"}, false);
    f.Find<QPushButton>("btnAdd")->click();
    QVERIFY(handled->handled);
    QCOMPARE(f.CurrentPlan().list.count, 0);
    QCOMPARE(f.Modified(), QString("Modified"));
    QVERIFY(!f.Action("mnuSave")->isEnabled());
}

// Builds a full list with the engine's AddEntry, giving each entry a distinct name and balance. It
// is saved to a file and opened through the window, so the window is full without 30 dialog round
// trips.
void MainWindowListTest::fullListRefusesAdd() {
    MainWindowFixture f;
    // A plan of 30 debts, saved by the engine and opened through the File menu.
    Plan full = NewPlan();
    for (int i = 0; i < kMaxEntries; ++i) {
        CreditorEntry e;
        e.name = "Debt " + std::to_string(i + 1);
        e.apr = 10;
        e.balance = 1000 + i;
        e.payment = 50;
        e.minPayment = 15;
        QCOMPARE(AddEntry(full.list, e), EditResult::Done);
    }
    const QString path = f.PathOf("full.KPF");
    QVERIFY(ketro::SavePlan(full, path.toStdString()).ok());
    f.fileDialogs.answers = {path};
    QVERIFY(f.Window().OpenPlanFile());
    QCOMPARE(f.Cell(29, 0), QString(" 30"));

    // Clears the prompts so the comparison below sees only what the refused add produces.
    f.prompts.Clear();
    auto handled = AnswerEntryDialog({"One More", "10", "100", "20"}, true);
    f.Find<QPushButton>("btnAdd")->click();
    // Gives the 10 ms watcher poll several chances to run, so a dialog shown without blocking
    // would still be caught and set `handled`.
    QTest::qWait(30);
    QVERIFY2(!handled->handled, "the entry dialog must not open on a full list");
    QCOMPARE(PromptSequence(f.prompts),
             QStringList({"beep",
                          "message:The maximum number of entries has already been reached.  "
                          "You can't enter any more."}));
    QCOMPARE(f.prompts.records.back().icon, PromptIcon::Error);
    QCOMPARE(f.CurrentPlan().list.count, 30);
    QCOMPARE(f.Modified(), QString());  // a refused add changes nothing
}

// Saves first so that the "Modified" checked at the end comes from the edit alone. The dialog
// opens on the highlighted row 1 and shows the balance with two decimals.
void MainWindowListTest::editReplacesHighlightedEntry() {
    MainWindowFixture f;
    f.AddThree();
    f.Save();
    f.SelectRow(1);
    QString shownBalance;
    auto handled = WhenModal<TCreditorInfo>([&shownBalance](TCreditorInfo* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Edit Creditor Information"));
        shownBalance = dialog->findChild<QLineEdit*>("editBalance")->text();
        dialog->findChild<QLineEdit*>("editBalance")->setText("11500.00");
        dialog->findChild<QPushButton*>("btnOK")->click();
    });
    f.Find<QPushButton>("btnEdit")->click();
    QVERIFY(handled->handled);
    // Replacing 12,000.00 with 11,500.00 lowers the total by 500, from 17,171.50 to 16,671.50. The
    // loan kind survives because the dialog's radio buttons are left alone.
    QCOMPARE(shownBalance, QString("12000.00"));
    QCOMPARE(f.Cell(1, 1), QString("Car Loan"));
    QCOMPARE(f.Cell(1, 3), Pad(7, "11,500.00"));
    QCOMPARE(f.Text("lblTotalBalance"), QString("$16,671.50 "));
    QCOMPARE(f.Modified(), QString("Modified"));
    QCOMPARE(f.CurrentPlan().list.entries[1].kind, kLoanMortgage);
}

// With no entries, Edit and Delete each give one beep, open nothing and leave the flag clear,
// unlike the refused moves below.
void MainWindowListTest::editAndDeleteOnEmptyListOnlyBeep() {
    MainWindowFixture f;
    f.Find<QPushButton>("btnEdit")->click();
    f.Find<QPushButton>("btnDelete")->click();
    QCOMPARE(PromptSequence(f.prompts), QStringList({"beep", "beep"}));
    QCOMPARE(f.Modified(), QString());
}

// Each case starts from Visa, Car Loan, Store Card. Deleting the bottom row leaves no entry below
// it, so the highlight goes up one row.
void MainWindowListTest::deleteMovesHighlightAsSpecified() {
    struct Case {
        int row;                // highlighted before Delete
        QStringList remaining;  // names after
        int highlightAfter;
    };
    const Case cases[] = {
        {1, {"Visa", "Store Card"}, 1},      // the next entry moves into the row
        {0, {"Car Loan", "Store Card"}, 0},  // first row stays first
        {2, {"Visa", "Car Loan"}, 1},        // the last entry: the highlight moves up
    };
    for (const Case& c : cases) {
        MainWindowFixture f;
        f.AddThree();
        f.Save();
        f.SelectRow(c.row);
        f.Find<QPushButton>("btnDelete")->click();
        QCOMPARE(Names(f), c.remaining);
        QCOMPARE(f.Grid()->currentRow(), c.highlightAfter);
        // In every case the vacated row 2 is blanked and the numbers are renumbered, so row 1
        // always shows " 2".
        QCOMPARE(f.Cell(2, 1), QString());
        QCOMPARE(f.Cell(1, 0), QString(" 2"));
        QCOMPARE(f.Text("lblTotalCount"), QString("2"));
        QCOMPARE(f.Modified(), QString("Modified"));
    }
}

// FakeWindows supplies the analysis and reduction windows, so their buttons are enabled while
// there are entries. They, Save and Save As all turn off when the count drops back to 0.
void MainWindowListTest::deletingLastEntryDisablesCommands() {
    int row = 0;
    MainWindowFixture f(FakeWindows(&row));
    f.Add({"Visa", "18", "1000", "50"});
    QVERIFY(f.Find<QPushButton>("btnDebtAnalysis")->isEnabled());
    QVERIFY(f.Find<QPushButton>("btnDebtReduction")->isEnabled());
    f.Find<QPushButton>("btnDelete")->click();
    QCOMPARE(f.CurrentPlan().list.count, 0);
    QCOMPARE(f.Text("lblTotalCount"), QString("0"));
    QCOMPARE(f.Text("lblTotalBalance"), QString("$0.00 "));
    QCOMPARE(f.Text("lblTotalPayment"), QString("$0.00 "));
    QVERIFY(!f.Action("mnuSave")->isEnabled());
    QVERIFY(!f.Action("mnuSaveAs")->isEnabled());
    QVERIFY(!f.Find<QPushButton>("btnDebtAnalysis")->isEnabled());
    QVERIFY(!f.Find<QPushButton>("btnDebtReduction")->isEnabled());
}

// Covers moves with nowhere to go: up and down on an empty list, up from the top row and down from
// row 2, the bottom of three. Each one beeps once and keeps the order, yet still marks the plan
// modified.
void MainWindowListTest::refusedMovesBeepAndMarkModified() {
    struct Case {
        const char* button;
        int debts;
        int row;
    };
    const Case cases[] = {
        {"btnMoveUp", 0, 0}, {"btnMoveDn", 0, 0}, {"btnMoveUp", 3, 0}, {"btnMoveDn", 3, 2}};
    for (const Case& c : cases) {
        MainWindowFixture f;
        // With no debts the Save below does nothing, since the fixture leaves an empty plan alone.
        if (c.debts)
            f.AddThree();
        f.Save();
        f.SelectRow(c.row);
        // Clears earlier prompts so BeepCount counts only the move.
        f.prompts.Clear();
        const QStringList before = Names(f);
        f.Find<QPushButton>(c.button)->click();
        QVERIFY2(f.prompts.BeepCount() == 1, c.button);
        QCOMPARE(Names(f), before);
        QCOMPARE(f.Modified(), QString("Modified"));
    }
}

// Car Loan goes from row 1 up to 0, then down twice: after the first move the order is Visa, Car
// Loan, Store Card, and after the second it is Visa, Store Card, Car Loan. The highlight and the
// loan kind follow the entry each time.
void MainWindowListTest::moveFollowsEntry() {
    MainWindowFixture f;
    f.AddThree();
    f.SelectRow(1);
    f.Find<QPushButton>("btnMoveUp")->click();
    QCOMPARE(Names(f), QStringList({"Car Loan", "Visa", "Store Card"}));
    QCOMPARE(f.Grid()->currentRow(), 0);
    QCOMPARE(f.CurrentPlan().list.entries[0].kind, kLoanMortgage);
    f.Find<QPushButton>("btnMoveDn")->click();
    f.Find<QPushButton>("btnMoveDn")->click();
    QCOMPARE(Names(f), QStringList({"Visa", "Store Card", "Car Loan"}));
    QCOMPARE(f.Grid()->currentRow(), 2);
    // Numbers belong to rows, not entries, so the moved Car Loan shows " 3" in row 2.
    QCOMPARE(f.Cell(2, 0), QString(" 3"));
    QCOMPARE(f.prompts.BeepCount(), 0);
}

// Highlighting a row below the last entry snaps back to the last entry, or to row 0 on an empty
// list. The prompts are cleared after AddThree, so the first snap's beep is not counted.
void MainWindowListTest::highlightBelowLastEntryReturns() {
    MainWindowFixture f;
    f.SelectRow(4);
    QCOMPARE(f.Grid()->currentRow(), 0);  // row 1 when the list is empty
    f.AddThree();
    f.prompts.Clear();
    f.SelectRow(7);
    // Row 7 with three entries lands on row 2 with one beep. Row 1 is in range, so selecting it
    // adds no beep.
    QCOMPARE(f.Grid()->currentRow(), 2);
    QCOMPARE(f.prompts.BeepCount(), 1);
    f.SelectRow(1);
    QCOMPARE(f.Grid()->currentRow(), 1);
    QCOMPARE(f.prompts.BeepCount(), 1);
}

// With these data, code 0 orders by APR from highest, codes 3 and 4 order by balance ascending and
// descending, and codes 5 and 6 order by payment ascending and descending. The cases run in
// sequence on one fixture.
void MainWindowListTest::strategyChooserSortsAndSetsHint() {
    struct Case {
        int code;
        QStringList order;
    };
    // Balances Visa 4,321, Car Loan 12,000, Store Card 850.50; APRs 18, 6.5, 21.9.
    const Case cases[] = {
        {3, {"Store Card", "Visa", "Car Loan"}},
        {4, {"Car Loan", "Visa", "Store Card"}},
        {0, {"Store Card", "Visa", "Car Loan"}},
        {2, {"Store Card", "Visa", "Car Loan"}},  // Custom keeps the order it finds
        {5, {"Store Card", "Visa", "Car Loan"}},
        {6, {"Car Loan", "Visa", "Store Card"}},
    };
    MainWindowFixture f;
    f.AddThree();
    // Each pass starts from the previous order, which is why Custom (2) shows the APR order left
    // by code 0. The Save before each choice makes the flag come from the choice alone.
    for (const Case& c : cases) {
        f.Save();
        ChooseStrategy(f, c.code);
        QCOMPARE(Names(f), c.order);
        QCOMPARE(int(f.CurrentPlan().settings.strategy), c.code);
        QCOMPARE(f.Find<QComboBox>("cboxStrategy")->toolTip(),
                 QString::fromStdString(StrategyHint(static_cast<std::uint8_t>(c.code))));
        QCOMPARE(f.Modified(), QString("Modified"));
    }
    QCOMPARE(f.Find<QComboBox>("cboxStrategy")->toolTip(),
             QString("Entries sorted from highest to lowest payment"));
}

// AddThree leaves the list in entry order although the strategy is APR. Sort reorders it without
// setting either the label or the plan's own modified field.
void MainWindowListTest::sortCommandDoesNotMarkModified() {
    MainWindowFixture f;
    f.AddThree();  // strategy 0 (APR) but added unsorted
    f.Save();
    f.Find<QPushButton>("btnSort")->click();
    QCOMPARE(Names(f), QStringList({"Store Card", "Visa", "Car Loan"}));
    QCOMPARE(f.Modified(), QString());
    QVERIFY(!f.CurrentPlan().modified);
}

// The default services provide no analysis, reduction, calculator, report builder or print
// windows. Their commands stay disabled and say so in their tooltips.
void MainWindowListTest::windowsAreDisabledUntilBuilt() {
    MainWindowFixture f;  // no analysis, reduction, calculator or builder windows yet
    f.AddThree();
    for (const char* name : {"btnDebtAnalysis", "btnDebtReduction"}) {
        auto* button = f.Find<QPushButton>(name);
        QVERIFY2(!button->isEnabled(), name);
        QVERIFY2(button->toolTip().startsWith("Not available yet"), name);
    }
    for (const char* name :
         {"mnuLoanPayment", "mnuPriceRange", "mnuRemainingBalance", "mnuFutureValueLumpSum",
          "mnuFutureValueDeposits", "mnuLumpSumRequired", "mnuDepositsRequired", "mnuReportBuilder",
          "mnuPrintWorksheet", "mnuPrintBudget"}) {
        QVERIFY2(!f.Action(name)->isEnabled(), name);
        QVERIFY2(f.Action(name)->toolTip().startsWith("Not available"), name);
    }
    // The dialogs the window already has stay available.
    for (const char* name : {"mnuClientInfo", "mnuSetInterestRate", "mnuAbout", "mnuContents"})
        QVERIFY2(f.Action(name)->isEnabled(), name);
}

// Row 2 (Store Card before sorting) is highlighted. The button sorts by APR first and then passes
// the highlighted row counted from 1, which is 3. The highlight stays on row 2, so it now marks
// Car Loan, and the plan record's third name slot holds "Car Loan".
void MainWindowListTest::debtAnalysisSortsFirstAndPassesRow() {
    int row = 0;
    MainWindowFixture f(FakeWindows(&row));
    QVERIFY(!f.Find<QPushButton>("btnDebtAnalysis")->isEnabled());
    f.AddThree();  // APR strategy, list not yet sorted: Visa, Car Loan, Store Card
    f.SelectRow(2);
    f.Find<QPushButton>("btnDebtAnalysis")->click();
    QCOMPARE(row, 3);
    // Sorted first: row 3 now shows whichever debt the strategy put there.
    QCOMPARE(Names(f), QStringList({"Store Card", "Visa", "Car Loan"}));
    QCOMPARE(f.CurrentPlan().record.Text(planoffset::kNames + 2 * planoffset::kNameSlot, 12),
             std::string("Car Loan"));
    QCOMPARE(f.Grid()->currentRow(), 2);
}

// The fake reduction window writes a pledge of 150 and a strategy into the plan record. After it
// returns, the window reads both back: it shows "$150", selects the chooser item, re-sorts by that
// strategy and marks the plan modified.
void MainWindowListTest::debtReductionTakesBackPledgeAndStrategy() {
    int row = 0;
    MainWindowFixture f(FakeWindows(&row, [](PlanRecord& record) {
        record.SetReal(planoffset::kPledge, 150);
        record.SetU8(planoffset::kStrategy, kStrategyHighBalance);
    }));
    f.AddThree();
    f.Save();
    f.Find<QPushButton>("btnDebtReduction")->click();
    QCOMPARE(f.CurrentPlan().settings.pledge, 150.0);
    QCOMPARE(f.Pledge(), QString("$150"));
    QCOMPARE(f.Find<QComboBox>("cboxStrategy")->currentIndex(), int(kStrategyHighBalance));
    QCOMPARE(Names(f), QStringList({"Car Loan", "Visa", "Store Card"}));
    QCOMPARE(f.Modified(), QString("Modified"));
}

void MainWindowListTest::debtReductionWithSameValuesLeavesFlag() {
    int row = 0;
    MainWindowFixture f(FakeWindows(&row));
    f.AddThree();
    f.Save();
    // Starts the client information flag false, so the only source of a change is what the
    // reduction window does.
    f.Window().CurrentPlan().clientInfoChanged = false;
    f.Find<QPushButton>("btnDebtReduction")->click();
    QCOMPARE(f.Modified(), QString());
    // A client information change made inside the window marks the plan modified.
    MainFormServices services = FakeWindows(&row);
    // The second window's fake reduction sets only clientInfoChanged, and that alone is enough to
    // mark the plan modified.
    services.debtReduction = [](TMainForm& main, PlanRecord&) {
        main.CurrentPlan().clientInfoChanged = true;
    };
    MainWindowFixture g(services);
    g.AddThree();
    g.Save();
    g.Find<QPushButton>("btnDebtReduction")->click();
    QCOMPARE(g.Modified(), QString("Modified"));
}

// The pledge prompt takes the input text and then a Yes answer. The amount is shown rounded to
// whole currency units with thousands separators.
void MainWindowListTest::pledgeButtonAsksAndMarksModified() {
    MainWindowFixture f;
    f.prompts.inputs = {"300"};
    f.prompts.answers = {kButtonYes};
    f.Find<QPushButton>("btnPledgeMoney")->click();
    QCOMPARE(f.Pledge(), QString("$300"));
    QCOMPARE(f.CurrentPlan().settings.pledge, 300.0);
    QCOMPARE(f.Modified(), QString("Modified"));
    QCOMPARE(f.prompts.records.front().title, QString("New Pledge Money"));
    QCOMPARE(f.prompts.records.front().text, QString("Enter Pledge Money Amount"));

    // Cancel keeps the amount but still marks the plan modified.
    f.Save();
    // An empty input stands for Cancel: the $300 amount stays, but the flag is set again after the
    // Save.
    f.prompts.inputs = {QString()};
    f.Find<QPushButton>("btnPledgeMoney")->click();
    QCOMPARE(f.Pledge(), QString("$300"));
    QCOMPARE(f.Modified(), QString("Modified"));

    f.prompts.inputs = {"1250"};
    f.prompts.answers = {kButtonYes};
    f.Find<QPushButton>("btnPledgeMoney")->click();
    QCOMPARE(f.Pledge(), QString("$1,250"));
}

// The Start Here tool button opens the same entry dialog as Add and adds the entry the same way.
void MainWindowListTest::startHereActsLikeAdd() {
    MainWindowFixture f;
    auto handled = AnswerEntryDialog({"Visa", "18", "1000", "50"});
    f.Find<QToolButton>("btnStartHere")->click();
    QVERIFY(handled->handled);
    QCOMPARE(f.CurrentPlan().list.count, 1);
}

// OK with nothing changed leaves the flag clear. A changed last name marks the plan modified and
// is stored with its outer blanks trimmed, so "  Moyo " becomes "Moyo".
void MainWindowListTest::clientInformationMarksModifiedOnlyWhenChanged() {
    MainWindowFixture f;
    f.Add({"Visa", "18", "1000", "50"});
    f.Save();
    // OK without a change: not modified.
    auto same = WhenModal<TDlgClientInfo>([](TDlgClientInfo* dialog) {
        dialog->findChild<QPushButton*>("btnOK")->click();
    });
    f.Action("mnuClientInfo")->trigger();
    QVERIFY(same->handled);
    QCOMPARE(f.Modified(), QString());
    // A new last name: modified, and the plan holds it.
    auto changed = WhenModal<TDlgClientInfo>([](TDlgClientInfo* dialog) {
        dialog->findChild<QLineEdit*>("editLastName")->setText("  Moyo ");
        dialog->findChild<QPushButton*>("btnOK")->click();
    });
    f.Action("mnuClientInfo")->trigger();
    QVERIFY(changed->handled);
    QCOMPARE(f.Modified(), QString("Modified"));
    QCOMPARE(f.CurrentPlan().client.lastName(), std::string("Moyo"));
}

// Collects every widget that some label names as its buddy. A combo box passes with either an
// accessible name or a buddy; a visible button needs text or an accessible name, and an icon-only
// button's accessible name must equal its tooltip.
void MainWindowListTest::everyInputIsNamed() {
    MainWindowFixture f;
    // Inputs need a name a screen reader can read: an accessible name or a buddy label.
    QSet<QWidget*> buddies;
    for (QLabel* label : f.Window().findChildren<QLabel*>())
        if (label->buddy())
            buddies.insert(label->buddy());
    for (QComboBox* box : f.Window().findChildren<QComboBox*>())
        QVERIFY2(!box->accessibleName().isEmpty() || buddies.contains(box),
                 qPrintable(box->objectName()));
    QVERIFY(!f.Grid()->accessibleName().isEmpty());
    for (QAbstractButton* button : f.Window().findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&f.Window()))
            continue;
        const bool named = !button->text().isEmpty() || !button->accessibleName().isEmpty();
        QVERIFY2(named, qPrintable(button->objectName()));
        if (button->text().isEmpty())
            QCOMPARE(button->accessibleName(), button->toolTip());
    }
    // Every control can be reached with the Tab key.
    for (const char* name :
         {"cboxStartMonth", "cboxStartYear", "cboxStrategy", "cboxRepaymentPlan"})
        QVERIFY(f.Find<QWidget>(name)->focusPolicy() & Qt::TabFocus);
    QVERIFY(f.Find<QPushButton>("btnAdd")->focusPolicy() & Qt::TabFocus);
}

// Opens each popup and divides the viewport height by one row's height hint, using integer
// division. For example, 140 px over 20 px rows gives 7 items shown at once.
void MainWindowListTest::choosersShowTheirNumberOfItems() {
    MainWindowFixture f;
    const struct {
        const char* name;
        int shown;
    } cases[] = {{"cboxStartMonth", 12}, {"cboxStartYear", 7}, {"cboxStrategy", 7}};
    for (const auto& c : cases) {
        auto* chooser = f.Find<QComboBox>(c.name);
        chooser->showPopup();
        QAbstractItemView* list = chooser->view();
        // The popup becomes visible asynchronously, so the test retries until it shows or
        // QTRY_VERIFY's timeout expires.
        QTRY_VERIFY(list->isVisible());
        const int rows = list->viewport()->height() / list->sizeHintForRow(0);
        chooser->hidePopup();
        QVERIFY2(rows == c.shown, qPrintable(QString("%1 shows %2 items at once, expected %3")
                                                 .arg(c.name)
                                                 .arg(rows)
                                                 .arg(c.shown)));
    }
}

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(MainWindowListTest)
#include "mainwindow_list_test.moc"
