#pragma once
// The main window: shows the one open plan, edits it through the creditor entry dialog, runs
// the File menu commands and the preference commands, and launches every other window.

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>

#include "KglobalsPro.h"
#include "Plan.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace ketro {

class FileDialogs;
class Prompts;
class TBackgroundPicture;
class TCreditorInfo;
class TMainForm;
class TSetInterest;

// What the main window launches but does not hold itself. An empty function leaves its
// command in the window, disabled, with a tooltip saying that it is not available yet.
struct MainFormServices {
    // Report library entry points (they return when their preview closes).
    std::function<void()> printWorkSheet;
    std::function<void()> printBudget;
    std::function<void(char currencySymbol)> reportBuilder;
    // The debt analysis window: opened with the 1-based row and main.CurrentPlan().record, which
    // holds the plan sorted by its strategy.
    std::function<void(TMainForm& main, int row)> debtAnalysis;
    // The debt reduction window: opened with a copy of the sorted record; it may change the
    // copy's pledge money and strategy, which the main window then takes over.
    std::function<void(TMainForm& main, PlanRecord& record)> debtReduction;
    // The calculator window with calculator 1..7.
    std::function<void(TMainForm& main, int calculator)> calculator;
    // Bits per pixel for the automatic background choice; 0 asks the primary screen.
    int colourDepth = 0;
};

// The window title the single-instance check and the user see.
extern const char* const kMainWindowTitle;

// The program's font (Liberation Sans, metric-compatible with the classic sans serif).
QFont ProgramFont();

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // `preferences` is the record LoadPreferences gave; the window applies it (background,
    // currency, client information flag) and writes it back whenever the user changes one.
    TMainForm(Prompts& prompts, FileDialogs& fileDialogs, std::filesystem::path programFolder,
              ProgramPreferences preferences, MainFormServices services = {},
              QWidget* parent = nullptr);
    ~TMainForm() override;

    Plan& CurrentPlan() { return plan_; }
    const Plan& CurrentPlan() const { return plan_; }
    ProgramPreferences& Preferences() { return preferences_; }
    const std::filesystem::path& ProgramFolder() const { return programFolder_; }
    Prompts& GetPrompts() { return prompts_; }
    int Background() const { return background_; }
    // The highlighted row, 0-based.
    int CurrentRow() const;

    // The File menu commands. Each returns whether it did its work (for Save and Save As:
    // whether a file was written).
    bool NewPlan();
    bool OpenPlanFile();
    bool SavePlan();
    bool SavePlanAs();
    bool DeletePlanFile();

    // The creditor list commands.
    void AddCreditor();
    void EditCreditor();
    void DeleteCreditor();
    void MoveCreditorUp();
    void MoveCreditorDown();
    void SortCreditors();

    // The preference commands.
    void ChooseBackground(int value);
    void ChooseCurrency(int preferenceValue);
    void ToggleAlwaysViewClientInfo();

    // Marks the plan modified when the client information was changed (after the client
    // information dialog, the calculators and the analysis windows).
    void TakeClientInfoChange();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class SaveOutcome { Written, DialogCancelled, Failed };

    void BuildMenus();
    void BuildTopStrip(QWidget* strip);
    void BuildMiddleArea(QWidget* area);
    void BuildStatusBar();
    void LayOutMiddle();
    void ApplyPreferences();
    void WritePreferences();

    void ResetToNewPlan();
    void ShowSettings();
    void ShowList();
    void ShowTotals();
    void ShowPledge();
    void ShowDocumentState();
    void SetModified();
    void SetFileCommandsEnabled(bool enabled);
    void UpdateCommandStates();
    void SelectRow(int row);
    void RowChanged(int row);
    void ReplaceCurrencyInCaptions(const QString& symbol);
    void ShowBackground();

    // The save question of New, Open and exit: true when the command may go on.
    bool AskToSave(bool beep, bool goOnWhenSaveCancelled);
    SaveOutcome Save();
    SaveOutcome SaveAs();
    SaveOutcome WriteTo(const QString& path);
    void ShowError(const QString& text);

    void StartMonthChosen(int index);
    void StartYearChosen(int index);
    void StrategyChosen(int index);
    void RepaymentPlanChosen(int index);
    void PledgeClicked();
    void DebtAnalysisClicked();
    void DebtReductionClicked();
    void OpenCalculator(int calculator);
    void EditClientInformation();
    void SetInterestRate();
    void RunReport(const std::function<void()>& report);

    Prompts& prompts_;
    FileDialogs& fileDialogs_;
    std::filesystem::path programFolder_;
    ProgramPreferences preferences_;
    MainFormServices services_;
    Plan plan_;
    int background_ = 0;
    bool fileCommandsEnabled_ = false;  // Save, Save As, Debt Analysis, Debt Reduction
    bool movingHighlight_ = false;

    TCreditorInfo* creditorInfo_ = nullptr;
    TSetInterest* setInterest_ = nullptr;

    // Top strip.
    QComboBox* cboxStartMonth = nullptr;
    QComboBox* cboxStartYear = nullptr;
    QComboBox* cboxStrategy = nullptr;
    QPushButton* btnPledgeMoney = nullptr;
    QComboBox* cboxRepaymentPlan = nullptr;
    // Middle area.
    QWidget* pnlMiddle = nullptr;
    TBackgroundPicture* imgBackground = nullptr;
    QWidget* pnlContent = nullptr;
    QTableWidget* sgridCreditorInfo = nullptr;
    QLabel* lblTotalCount = nullptr;
    QLabel* lblTotalBalance = nullptr;
    QLabel* lblTotalPayment = nullptr;
    QToolButton* btnStartHere = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSort = nullptr;
    QPushButton* btnMoveUp = nullptr;
    QPushButton* btnMoveDn = nullptr;
    QPushButton* btnDebtAnalysis = nullptr;
    QPushButton* btnDebtReduction = nullptr;
    // Status bar.
    QLabel* pnlFileName = nullptr;
    QLabel* pnlModified = nullptr;
    // Menu items whose state changes.
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuAlwaysViewClientInfo = nullptr;
    QActionGroup* backgroundGroup_ = nullptr;
    QActionGroup* currencyGroup_ = nullptr;
};

}  // namespace ketro
