/*
 * Runs the program's main window: the plan settings along the top, the creditor list with its
 * totals and commands, two boxes that open the analysis windows, the status bar and the menus. The
 * window owns one plan_; each command changes it through the plan functions, then redraws with
 * ShowList, ShowTotals and SelectRow, and calls SetModified so the status bar and the save
 * question see the change. Preferences are applied once at start and written to the program folder
 * on each change. Services missing from MainFormServices leave their commands disabled with a
 * reason.
 */
#include "Ketrofrm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "About.h"
#include "ClientInfo.h"
#include "Datelib.h"
#include "Getinfo1.h"
#include "GradientBg.h"
#include "HelpWindow.h"
#include "KetrofrmFileDialogs.h"
#include "PlanFile.h"
#include "PledgeDialog.h"
#include "Prompts.h"
#include "SetInt.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro {

const char* const kMainWindowTitle = "Ketro Professional - Main Screen";

namespace {

// Geometry of the window as designed: a client area of 632 x 426.
constexpr int kDesignWidth = 632;
// The strip holds the four choosers; the middle area holds the list and boxes at their designed
// size of 632 x 350, centred when the window is larger.
constexpr int kTopStripHeight = 52;
constexpr int kMiddleHeight = 350;
// Shadows sit this many pixels right of and below their panel.
constexpr int kShadowOffset = 4;
// The classic desktop teal, behind the list when the background choice is None.
const QColor kDesktopColour(0, 128, 128);
// The creditor list: the row-number column, then name, APR, balance, payment; the minimum
// payment column lies beyond the visible width.
constexpr int kColumnWidths[6] = {34, 124, 62, 120, 110, 110};
// With 11 rows of 18 pixels plus 2 for the frame the list is 200 high; its width is 2 + the five
// visible columns (450) + 16 for the scroll bar = 468.
constexpr int kGridLeft = 12;
constexpr int kGridTop = 32;
constexpr int kGridRowHeight = 18;
constexpr int kGridVisibleRows = 11;

const char* const kNotAvailableYet = "Not available yet: this window is not part of this version.";
const char* const kLibraryMissing = "Not available: the report library is not installed.";

// Index = month - 1, as ShowSettings and StartMonthChosen use it.
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kFirstYear = kFirstStartYear;
// Worked out once when the program starts; a plan year outside kFirstYear..kLastYear shows as no
// selection.
const int kLastYear = LastStartYear(CurrentYear());

// Text in a plan is held as Windows-1252 bytes; these two convert it to and from Qt's Unicode
// strings where it meets a widget.
QString ToQt(const std::string& bytes) {
    return QString::fromStdString(Win1252ToUtf8(bytes));
}
std::string ToBytes(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}
// File names are the file system's bytes (UTF-8 here), not Windows-1252 text.
QString FileNameText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
// The currency symbol is one byte of that encoding, so it goes through the same conversion.
QString CurrencyText(char symbol) {
    return ToQt(std::string(1, symbol));
}

std::int32_t WholePledge(double pledge) {
    // The caption and the dialog work in whole units; a foreign file could hold anything.
    const double cut = std::trunc(pledge);
    // Written as !(cut > min) so that NaN, which fails every comparison, also gives 0; 1234.9
    // gives 1234, -5.5 gives -5 and 1e12 gives the largest int32.
    if (!(cut > std::numeric_limits<std::int32_t>::min()))
        return 0;
    if (cut > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cut);
}

// A black panel a few pixels down and right behind `widget`, as its shadow.
QWidget* MakeShadow(QWidget* parent, const QRect& geometry) {
    // Created before the panel, so the panel, a later sibling, stacks above it and only the offset
    // edges show.
    auto* shadow = new QWidget(parent);
    shadow->setAutoFillBackground(true);
    QPalette palette = shadow->palette();
    palette.setColor(QPalette::Window, Qt::black);
    shadow->setPalette(palette);
    shadow->setGeometry(geometry.translated(kShadowOffset, kShadowOffset));
    return shadow;
}

QFrame* MakePanel(QWidget* parent, const QString& name, const QRect& geometry) {
    // The shadow is owned by parent and not returned.
    MakeShadow(parent, geometry);
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    // The panels keep the plain window colour whatever lies behind them.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    panel->setPalette(palette);
    panel->setGeometry(geometry);
    return panel;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    button->setAutoDefault(false);
    return button;
}

// The reason goes into the tool tip and the accessible description so it can still be read while
// disabled.
void SetUnavailable(QWidget* widget, const char* why) {
    widget->setEnabled(false);
    widget->setToolTip(why);
    widget->setAccessibleDescription(why);
}

void SetUnavailable(QAction* action, const char* why) {
    action->setEnabled(false);
    action->setToolTip(why);
    // The status tip is cleared so hovering the disabled item puts nothing in the status bar.
    action->setStatusTip(QString());
}

}  // namespace

QFont ProgramFont() {
    QFont font("Liberation Sans");
    font.setPointSize(9);
    return font;
}

TMainForm::TMainForm(Prompts& prompts, FileDialogs& fileDialogs,
                     std::filesystem::path programFolder, ProgramPreferences preferences,
                     MainFormServices services, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      fileDialogs_(fileDialogs),
      programFolder_(std::move(programFolder)),
      preferences_(preferences),
      services_(std::move(services)),
      plan_(ketro::NewPlan()) {
    setObjectName("TMainForm");
    setFont(ProgramFont());
    setWindowTitle(kMainWindowTitle);
    setWindowIcon(QIcon(":/ketro/ketro.png"));

    auto* central = new QWidget(this);
    central->setObjectName("pnlClient");
    auto* strip = new QWidget(central);
    strip->setObjectName("pnlTop");
    strip->setFixedHeight(kTopStripHeight);
    pnlMiddle = new QWidget(central);
    pnlMiddle->setObjectName("pnlMiddle");
    pnlMiddle->setMinimumSize(kDesignWidth, kMiddleHeight);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(pnlMiddle, 1);
    setCentralWidget(central);

    // Build order matters: ApplyPreferences below reaches the background picture, both action
    // groups and mnuAlwaysViewClientInfo, which these calls create.
    BuildTopStrip(strip);
    BuildMiddleArea(pnlMiddle);
    BuildStatusBar();
    BuildMenus();

    // The entry dialog and the interest rate dialog live as long as the main window.
    creditorInfo_ = new TCreditorInfo(prompts_, this);
    setInterest_ = new TSetInterest(prompts_, preferences_, programFolder_, this);

    ApplyPreferences();
    // ResetToNewPlan keeps each slot's kind, so the kinds are cleared here once, before the first
    // plan is shown.
    for (CreditorEntry& entry : plan_.list.entries) entry.kind = 0;
    // Set directly first; ResetToNewPlan then applies it to the menus and buttons through
    // SetFileCommandsEnabled.
    fileCommandsEnabled_ = false;
    ResetToNewPlan();

    // Keyboard order: the settings of the top strip, the list, its commands, the two boxes.
    setTabOrder(cboxStartMonth, cboxStartYear);
    setTabOrder(cboxStartYear, cboxStrategy);
    setTabOrder(cboxStrategy, btnPledgeMoney);
    setTabOrder(btnPledgeMoney, cboxRepaymentPlan);
    setTabOrder(cboxRepaymentPlan, sgridCreditorInfo);
    setTabOrder(sgridCreditorInfo, btnStartHere);
    setTabOrder(btnStartHere, btnAdd);
    setTabOrder(btnAdd, btnEdit);
    setTabOrder(btnEdit, btnDelete);
    setTabOrder(btnDelete, btnSort);
    setTabOrder(btnSort, btnMoveUp);
    setTabOrder(btnMoveUp, btnMoveDn);
    setTabOrder(btnMoveDn, btnDebtAnalysis);
    setTabOrder(btnDebtAnalysis, btnDebtReduction);

    // The window starts at the smallest size its layout allows, centred in the primary screen's
    // free area.
    resize(minimumSizeHint());
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // The list takes the keyboard first, so the arrow keys move the highlight at once.
    sgridCreditorInfo->setFocus();
    // Watches modal dialogs closing (see eventFilter).
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() = default;

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Without a window manager nobody hands the keyboard back when a dialog or the help
    // window closes, and the program could no longer be used from the keyboard. Give it to
    // the window now in front (the next modal dialog, else this window) when no window of
    // ours has it.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        // Only top-level windows other than this one count; popups, tool tips and splash screens
        // come and go without taking the keyboard.
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget != this && widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::SplashScreen) {
            // Deferred to the next event-loop pass so the hide has finished; if a window became
            // active meanwhile, or this window is hidden, nothing is done.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activeWindow() || !isVisible())
                    return;
                QWidget* front = QApplication::activeModalWidget();
                (front ? front : this)->activateWindow();
            });
        }
    }
    // The filter only watches; the event goes on to the base class's filter.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::BuildTopStrip(QWidget* strip) {
    struct Caption {
        const char* text;
        int x;
        int width;
    };
    // Each caption stands at y 4 above its control at y 22 and, as buddy, hands that control the
    // focus for its mnemonic.
    auto addCaption = [strip](const Caption& c, QWidget* buddy) {
        auto* label = new QLabel(c.text, strip);
        label->setGeometry(c.x, 4, c.width, 16);
        label->setBuddy(buddy);
        return label;
    };

    cboxStartMonth = new QComboBox(strip);
    cboxStartMonth->setObjectName("cboxStartMonth");
    for (const char* month : kMonthNames) cboxStartMonth->addItem(month);
    cboxStartMonth->setMaxVisibleItems(12);
    cboxStartMonth->setToolTip("Month you start your repayment plan");
    cboxStartMonth->setAccessibleName("Start Month");
    cboxStartMonth->setGeometry(10, 22, 64, 24);

    cboxStartYear = new QComboBox(strip);
    cboxStartYear->setObjectName("cboxStartYear");
    // Year Y sits at index Y - kFirstYear, which ShowSettings relies on.
    for (int year = kFirstYear; year <= kLastYear; ++year)
        cboxStartYear->addItem(QString::number(year));
    cboxStartYear->setMaxVisibleItems(7);
    cboxStartYear->setToolTip("Year you start your repayment plan");
    cboxStartYear->setAccessibleName("Start Year");
    cboxStartYear->setGeometry(78, 22, 72, 24);

    cboxStrategy = new QComboBox(strip);
    cboxStrategy->setObjectName("cboxStrategy");
    // Items are added in code order, so a chooser index is the strategy code itself, as
    // StrategyChosen stores it.
    for (int code = 0; code < kStrategyCount; ++code)
        cboxStrategy->addItem(ToQt(StrategyName(static_cast<std::uint8_t>(code))));
    cboxStrategy->setMaxVisibleItems(kStrategyCount);
    cboxStrategy->setAccessibleName("Payoff Strategy");
    cboxStrategy->setGeometry(162, 22, 192, 24);

    btnPledgeMoney = new QPushButton(strip);
    btnPledgeMoney->setObjectName("btnPledgeMoney");
    btnPledgeMoney->setToolTip("Click to change Pledge Money amount");
    btnPledgeMoney->setAccessibleDescription("Click to change Pledge Money amount");
    btnPledgeMoney->setAutoDefault(false);
    btnPledgeMoney->setGeometry(366, 21, 116, 26);

    cboxRepaymentPlan = new QComboBox(strip);
    cboxRepaymentPlan->setObjectName("cboxRepaymentPlan");
    // RepaymentPlanChosen stores the index as the plan value, so the items must keep this order.
    cboxRepaymentPlan->addItem(RepaymentPlanName(kImmediate));
    cboxRepaymentPlan->addItem(RepaymentPlanName(kDeferred));
    cboxRepaymentPlan->setAccessibleName("Repayment Plan");
    cboxRepaymentPlan->setGeometry(494, 22, 126, 24);

    // Drop-down lists rather than the style's menu-like popup, which ignores how many items
    // a list shows at once (the year list would cover the screen).
    for (QComboBox* chooser : {cboxStartMonth, cboxStartYear, cboxStrategy, cboxRepaymentPlan})
        chooser->setStyleSheet("QComboBox { combobox-popup: 0; }");

    // The Start Month caption is 140 wide and spans both the month and the year chooser (x
    // 10..150).
    addCaption({"Start &Month ", 10, 140}, cboxStartMonth);
    addCaption({"Payoff S&trategy ", 162, 192}, cboxStrategy);
    addCaption({"Pledge Mone&y ", 366, 116}, btnPledgeMoney);
    addCaption({"&Repayment Plan ", 494, 126}, cboxRepaymentPlan);

    // activated fires only for a user's choice, not for setCurrentIndex, so ShowSettings can set
    // every chooser without marking the plan modified.
    connect(cboxStartMonth, &QComboBox::activated, this, &TMainForm::StartMonthChosen);
    connect(cboxStartYear, &QComboBox::activated, this, &TMainForm::StartYearChosen);
    connect(cboxStrategy, &QComboBox::activated, this, &TMainForm::StrategyChosen);
    connect(cboxRepaymentPlan, &QComboBox::activated, this, &TMainForm::RepaymentPlanChosen);
    connect(btnPledgeMoney, &QPushButton::clicked, this, &TMainForm::PledgeClicked);
}

void TMainForm::BuildMiddleArea(QWidget* area) {
    // Filled with the desktop colour ShowBackground sets, which shows while the background picture
    // is hidden.
    area->setAutoFillBackground(true);
    imgBackground = new TBackgroundPicture(area);
    pnlContent = new QWidget(area);
    pnlContent->setObjectName("pnlContent");
    pnlContent->setFixedSize(kDesignWidth, kMiddleHeight);
    QWidget* content = pnlContent;

    // Comes to 468 with the widths above.
    int gridWidth = 2;  // the frame
    for (int c = 0; c < 5; ++c) gridWidth += kColumnWidths[c];
    gridWidth += 16;  // the vertical scroll bar
    const int gridHeight = kGridRowHeight * kGridVisibleRows + 2;

    // Column headers, drawn above the list.
    QFrame* header =
        MakePanel(content, "pnlGridHeader", QRect(kGridLeft, kGridTop - 22, gridWidth, 22));
    const char* const headers[4] = {"Creditor Name", "APR", "Current Balance", "Monthly Pmt"};
    // Starts after the frame pixel and the row-number column, which has no heading; each label is
    // inset 4 pixels from its column's edges.
    int x = 1 + kColumnWidths[0];
    for (int c = 1; c <= 4; ++c) {
        auto* label = new QLabel(headers[c - 1], header);
        label->setObjectName(QString("lblHeader%1").arg(c));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(x + 4, 1, kColumnWidths[c] - 8, 20);
        x += kColumnWidths[c];
    }

    const QRect gridRect(kGridLeft, kGridTop, gridWidth, gridHeight);
    MakeShadow(content, gridRect);
    // One row per slot the list can hold; each cell gets an item now, so ShowList and EditCreditor
    // can call item(r, c) without a null check.
    sgridCreditorInfo = new QTableWidget(kMaxEntries, 6, content);
    sgridCreditorInfo->setObjectName("sgridCreditorInfo");
    sgridCreditorInfo->setAccessibleName("Creditor list");
    sgridCreditorInfo->setGeometry(gridRect);
    sgridCreditorInfo->horizontalHeader()->hide();
    sgridCreditorInfo->verticalHeader()->hide();
    sgridCreditorInfo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgridCreditorInfo->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    // The grid is read-only: entries change only through the entry dialog and the list commands.
    sgridCreditorInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgridCreditorInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgridCreditorInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    sgridCreditorInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgridCreditorInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgridCreditorInfo->setTabKeyNavigation(false);
    sgridCreditorInfo->setWordWrap(false);
    sgridCreditorInfo->setShowGrid(true);
    sgridCreditorInfo->setCornerButtonEnabled(false);
    for (int c = 0; c < 6; ++c) sgridCreditorInfo->setColumnWidth(c, kColumnWidths[c]);
    // Column 5 keeps the minimum payment in the grid without showing it.
    sgridCreditorInfo->setColumnHidden(5, true);
    for (int r = 0; r < kMaxEntries; ++r) {
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(c >= 2 ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
            sgridCreditorInfo->setItem(r, c, item);
        }
    }
    // Each highlight move, by mouse or keyboard, goes through RowChanged.
    connect(sgridCreditorInfo, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { RowChanged(row); });

    // The totals bar under the list.
    const int totalsTop = kGridTop + gridHeight + 6;
    // The bar sits 6 pixels under the list, at y 238 with the sizes above.
    QFrame* totals = MakePanel(content, "pnlTotals", QRect(kGridLeft, totalsTop, gridWidth, 24));
    QFont bold = totals->font();
    bold.setBold(true);
    lblTotalCount = new QLabel(totals);
    lblTotalCount->setObjectName("lblTotalCount");
    lblTotalCount->setAccessibleName("Number of debts");
    lblTotalCount->setGeometry(6, 2, kColumnWidths[0] - 8, 20);
    auto* lblTotals = new QLabel("Totals", totals);
    lblTotals->setObjectName("lblTotals");
    lblTotals->setFont(bold);
    lblTotals->setGeometry(1 + kColumnWidths[0] + 4, 2, kColumnWidths[1] - 8, 20);
    // Left edge of the balance column, 221: frame, number, name and APR columns; the payment label
    // follows one balance column further on.
    const int balanceLeft = 1 + kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2];
    lblTotalBalance = new QLabel(totals);
    lblTotalBalance->setObjectName("lblTotalBalance");
    lblTotalBalance->setAccessibleName("Total balance");
    lblTotalBalance->setFont(bold);
    lblTotalBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalBalance->setGeometry(balanceLeft, 2, kColumnWidths[3] - 4, 20);
    lblTotalPayment = new QLabel(totals);
    lblTotalPayment->setObjectName("lblTotalPayment");
    lblTotalPayment->setAccessibleName("Total monthly payment");
    lblTotalPayment->setFont(bold);
    lblTotalPayment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalPayment->setGeometry(balanceLeft + kColumnWidths[3], 2, kColumnWidths[4] - 4, 20);

    // The list commands, right of the list.
    const int buttonsLeft = kGridLeft + gridWidth + 18;
    // With a list 468 wide the buttons start at x 498 and are 122 wide.
    const int buttonsWidth = kDesignWidth - buttonsLeft - 12;
    btnStartHere = new QToolButton(content);
    btnStartHere->setObjectName("btnStartHere");
    btnStartHere->setText("Start Here");
    btnStartHere->setIcon(QIcon(":/ketro/arrow.png"));
    btnStartHere->setIconSize(QSize(16, 22));
    btnStartHere->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnStartHere->setAutoRaise(true);
    btnStartHere->setToolTip("Adds a new record");
    btnStartHere->setAccessibleDescription("Adds a new record");
    QFont startFont = btnStartHere->font();
    startFont.setBold(true);
    startFont.setPointSizeF(startFont.pointSizeF() * 1.15);
    btnStartHere->setFont(startFont);
    // Set 24 pixels above the list's top, level with the column headers.
    btnStartHere->setGeometry(buttonsLeft, kGridTop - 24, buttonsWidth, 30);
    connect(btnStartHere, &QToolButton::clicked, this, &TMainForm::AddCreditor);

    struct ListButton {
        QPushButton** button;
        const char* name;
        const char* caption;
        const char* hint;
        void (TMainForm::*command)();
    };
    // Each row names the member to fill, its caption and hint and the command it runs; the loop
    // below creates and connects the buttons in this order.
    const ListButton listButtons[] = {
        {&btnAdd, "btnAdd", "&Add...", "Adds a new record", &TMainForm::AddCreditor},
        {&btnEdit, "btnEdit", "&Edit...", "Changes the highlited record", &TMainForm::EditCreditor},
        {&btnDelete, "btnDelete", "&Delete", "Deletes the highlighted record",
         &TMainForm::DeleteCreditor},
        {&btnSort, "btnSort", "S&ort", "Sorts records by Payoff Strategy",
         &TMainForm::SortCreditors},
        {&btnMoveUp, "btnMoveUp", "Move &Up", "Moves the highlighted record up one row",
         &TMainForm::MoveCreditorUp},
        {&btnMoveDn, "btnMoveDn", "Move D&n", "Moves the highlighted record down one row",
         &TMainForm::MoveCreditorDown},
    };
    // The six buttons stand 31 pixels apart from y 42: 42, 73, 104, 135, 166, 197.
    int y = kGridTop + 10;
    for (const ListButton& b : listButtons) {
        *b.button = MakeButton(content, b.name, b.caption, b.hint);
        (*b.button)->setGeometry(buttonsLeft, y, buttonsWidth, 27);
        connect(*b.button, &QPushButton::clicked, this, b.command);
        y += 31;
    }

    // The two boxes that lead on to the analysis windows.
    const int boxTop = totalsTop + 24 + 16;
    // boxTop is 278, so each box is 62 high; the width (632 - 24 - 16) / 2 = 296 leaves a 16 pixel
    // gap between the two.
    const int boxHeight = kMiddleHeight - boxTop - 10;
    const int boxWidth = (kDesignWidth - 2 * kGridLeft - 16) / 2;
    struct Box {
        const char* name;
        int left;
        const char* text;
        QPushButton** button;
        const char* buttonName;
        const char* caption;
    };
    const Box boxes[] = {
        {"pnlDebtAnalysis", kGridLeft,
         "Click this button to perform financial analysis and play \"what-if\" on each debt "
         "listed above.",
         &btnDebtAnalysis, "btnDebtAnalysis", "Debt Analy&sis"},
        {"pnlDebtReduction", kGridLeft + boxWidth + 16,
         "Click this button to formulate a rapid debt repayment plan on the entire group of "
         "debts listed above.",
         &btnDebtReduction, "btnDebtReduction", "Debt Redu&ction"},
    };
    for (const Box& b : boxes) {
        QFrame* box = MakePanel(content, b.name, QRect(b.left, boxTop, boxWidth, boxHeight));
        auto* text = new QLabel(b.text, box);
        text->setWordWrap(true);
        // The text keeps clear of the 104-wide button on the right, which is centred vertically in
        // the box.
        text->setGeometry(8, 4, boxWidth - 128, boxHeight - 8);
        *b.button = MakeButton(box, b.buttonName, b.caption, QString());
        (*b.button)->setGeometry(boxWidth - 114, (boxHeight - 30) / 2, 104, 30);
        QFont font = (*b.button)->font();
        font.setBold(true);
        (*b.button)->setFont(font);
        (*b.button)->setAccessibleDescription(b.text);
    }
    // The button captions carry a mnemonic; the exact captions stay what the user reads.
    btnDebtAnalysis->setAccessibleName("Debt Analysis");
    btnDebtReduction->setAccessibleName("Debt Reduction");
    connect(btnDebtAnalysis, &QPushButton::clicked, this, &TMainForm::DebtAnalysisClicked);
    connect(btnDebtReduction, &QPushButton::clicked, this, &TMainForm::DebtReductionClicked);
    // Places the background picture and centres the contents for the window's size so far.
    LayOutMiddle();
}

void TMainForm::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    pnlFileName = new QLabel(bar);
    pnlFileName->setObjectName("pnlFileName");
    pnlFileName->setAccessibleName("Plan file");
    pnlModified = new QLabel(bar);
    pnlModified->setObjectName("pnlModified");
    pnlModified->setAccessibleName("Plan state");
    pnlModified->setMinimumWidth(90);
    auto* caption = new QLabel("Status Bar", bar);
    caption->setObjectName("pnlStatus");
    caption->setMinimumWidth(120);
    for (QLabel* label : {pnlFileName, pnlModified, caption}) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
    }
    // The file name panel takes the spare width; the state and caption panels keep their minimum
    // widths.
    bar->addWidget(pnlFileName, 1);
    bar->addWidget(pnlModified);
    bar->addWidget(caption);
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    // slot is a lambda; each item gets an object name and is connected to it.
    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    file->setToolTipsVisible(true);
    addItem(file, "mnuNew", "&New", [this] { NewPlan(); });
    addItem(file, "mnuOpen", "&Open...", [this] { OpenPlanFile(); });
    addItem(file, "mnuClientInfo", "Client Information...", [this] { EditClientInformation(); });
    file->addSeparator();
    QAction* worksheet = addItem(file, "mnuPrintWorksheet", "Print Worksheet...",
                                 [this] { RunReport(services_.printWorkSheet); });
    QAction* budget = addItem(file, "mnuPrintBudget", "Print 10-20-70 Budget...",
                              [this] { RunReport(services_.printBudget); });
    file->addSeparator();
    mnuSave = addItem(file, "mnuSave", "&Save", [this] { SavePlan(); });
    mnuSaveAs = addItem(file, "mnuSaveAs", "Save &As...", [this] { SavePlanAs(); });
    file->addSeparator();
    addItem(file, "mnuDelete", "&Delete", [this] { DeletePlanFile(); });
    file->addSeparator();
    QAction* exit = addItem(file, "mnuExit", "E&xit", [this] { close(); });
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // The print items stay in the menu but are disabled with a reason when their service is
    // missing.
    if (!services_.printWorkSheet)
        SetUnavailable(worksheet, kLibraryMissing);
    if (!services_.printBudget)
        SetUnavailable(budget, kLibraryMissing);

    QMenu* loans = bar->addMenu("&Loans");
    loans->setObjectName("mnuLoans");
    loans->setToolTipsVisible(true);
    QMenu* investments = bar->addMenu("&Investments");
    investments->setObjectName("mnuInvestments");
    investments->setToolTipsVisible(true);
    const struct {
        QMenu* menu;
        const char* name;
        const char* caption;
    } calculators[] = {
        {loans, "mnuLoanPayment", "Calculate Loan Payment..."},
        {loans, "mnuPriceRange", "Calculate Price Range..."},
        {loans, "mnuRemainingBalance", "Calculate Remaining Balance..."},
        {investments, "mnuFutureValueLumpSum", "Future Value of Lump Sum..."},
        {investments, "mnuFutureValueDeposits", "Future Value of Regular Deposits..."},
        {investments, "mnuLumpSumRequired", "Lump Sum Required for Future Value..."},
        {investments, "mnuDepositsRequired", "Regular Deposits Required for Future Value..."},
    };
    // The calculators are numbered 1..7 in the order listed, loans first; OpenCalculator hands
    // that number to the service.
    for (int i = 0; i < 7; ++i) {
        const int number = i + 1;
        QAction* action = addItem(calculators[i].menu, calculators[i].name, calculators[i].caption,
                                  [this, number] { OpenCalculator(number); });
        if (!services_.calculator)
            SetUnavailable(action, kNotAvailableYet);
    }

    QMenu* preferences = bar->addMenu("Preferences");
    preferences->setObjectName("mnuPreferences");
    preferences->setToolTipsVisible(true);
    QMenu* backgrounds = preferences->addMenu("Choose Background");
    backgrounds->setObjectName("mnuChooseBackground");
    backgroundGroup_ = new QActionGroup(this);
    // None comes last in the menu; each action carries its value in data(), which ShowBackground
    // compares to tick the choice.
    const int order[] = {kBackgroundDenim, kBackgroundMint,   kBackgroundSlate, kBackgroundCoffee,
                         kBackgroundDusk,  kBackgroundForest, kBackgroundPlum,  kBackgroundNone};
    for (int value : order) {
        QAction* action =
            addItem(backgrounds, "mnuBackground" + BackgroundCaption(value),
                    BackgroundCaption(value), [this, value] { ChooseBackground(value); });
        action->setCheckable(true);
        action->setData(value);
        backgroundGroup_->addAction(action);
    }
    QMenu* currencies = preferences->addMenu("Currency Symbol");
    currencies->setObjectName("mnuCurrencySymbol");
    currencyGroup_ = new QActionGroup(this);
    const struct {
        const char* name;
        QString caption;
    } currencyItems[] = {
        {"mnuDollar", "$  Dollar Sign"},
        {"mnuPound", QString::fromUtf8("\u00A3  Pound Sign")},
        {"mnuRand", "R (South African Rand)"},
    };
    // The index 0..2 is also the stored preference value and the value ChooseCurrency receives.
    for (int value = 0; value < 3; ++value) {
        QAction* action =
            addItem(currencies, currencyItems[value].name, currencyItems[value].caption,
                    [this, value] { ChooseCurrency(value); });
        action->setCheckable(true);
        action->setData(value);
        currencyGroup_->addAction(action);
    }
    mnuAlwaysViewClientInfo =
        addItem(preferences, "mnuAlwaysViewClientInfo", "Always View Client Info on Print",
                [this] { ToggleAlwaysViewClientInfo(); });
    mnuAlwaysViewClientInfo->setCheckable(true);
    QAction* builder = addItem(preferences, "mnuReportBuilder", "Report Builder ...", [this] {
        // The report builder gets the currency symbol in effect when it is run.
        RunReport([this] { services_.reportBuilder(CurrencySymbol()); });
    });
    if (!services_.reportBuilder)
        SetUnavailable(builder, kLibraryMissing);
    addItem(preferences, "mnuSetInterestRate", "Set Interest Rate...",
            [this] { SetInterestRate(); });

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    addItem(help, "mnuContents", "Contents", [this] { ShowHelpTopic(this, "CONTENTS"); });
    addItem(help, "mnuFaq", "Frequently Asked Questions",
            [this] { ShowHelpTopic(this, "Goto_FAQs"); });
    help->addSeparator();
    addItem(help, "mnuAbout", "About...", [this] { ShowAbout(this); });
}

void TMainForm::LayOutMiddle() {
    // Returns while pnlMiddle has not been made.
    if (!pnlMiddle)
        return;
    imgBackground->setGeometry(pnlMiddle->rect());
    // Kept behind pnlContent so the list and boxes are drawn over the picture.
    imgBackground->lower();
    // The contents keep their designed size and stay centred when the window grows.
    const int left = std::max(0, (pnlMiddle->width() - kDesignWidth) / 2);
    const int top = std::max(0, (pnlMiddle->height() - kMiddleHeight) / 2);
    pnlContent->move(left, top);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutMiddle();
}

// ---------------------------------------------------------------------------------------------
// Preferences

void TMainForm::ApplyPreferences() {
    preferences_.byte0 = 26;
    // A positive colourDepth from the services is used as it is; otherwise the primary screen's
    // depth, or 32 when there is no screen.
    int depth = services_.colourDepth;
    if (depth <= 0) {
        QScreen* screen = QApplication::primaryScreen();
        depth = screen ? screen->depth() : 32;
    }
    const std::uint8_t resolved = ResolveBackground(preferences_.background, depth);
    // An automatic choice is replaced by what it resolved to, so the menu and the next saved
    // preferences hold a concrete value.
    if (preferences_.background == kBackgroundAutomatic)
        preferences_.background = resolved;
    background_ = resolved;
    ShowBackground();

    // A stored currency above 2 falls back to 0, the first Currency Symbol item.
    const int currency = preferences_.currency <= 2 ? preferences_.currency : 0;
    SetCurrencySymbol(CurrencyFromPreference(currency));
    for (QAction* action : currencyGroup_->actions())
        action->setChecked(action->data().toInt() == currency);

    mnuAlwaysViewClientInfo->setChecked(preferences_.AlwaysViewClientInfo());
}

void TMainForm::ShowBackground() {
    // SetBackground turns an unpainted value into None and hides the picture, leaving the colour
    // set below.
    imgBackground->SetBackground(background_);
    for (QAction* action : backgroundGroup_->actions())
        action->setChecked(action->data().toInt() == background_);
    // With no background painted the middle area shows the plain desktop colour. Both are
    // dark, so the caption standing on them is light.
    QPalette middle = pnlMiddle->palette();
    middle.setColor(QPalette::Window, kDesktopColour);
    pnlMiddle->setPalette(middle);
    QPalette caption = btnStartHere->palette();
    caption.setColor(QPalette::ButtonText, Qt::white);
    caption.setColor(QPalette::WindowText, Qt::white);
    btnStartHere->setPalette(caption);
}

void TMainForm::WritePreferences() {
    const Status written = SavePreferences(programFolder_, preferences_);
    // A failed write is reported; the choice stays in effect in memory.
    if (!written)
        ShowError(QString::fromStdString(written.message()));
}

void TMainForm::ChooseBackground(int value) {
    // Anything outside 1..7 is stored as None.
    background_ = IsPaintedBackground(value) ? value : kBackgroundNone;
    ShowBackground();
    preferences_.background = static_cast<std::uint8_t>(background_);
    WritePreferences();
}

void TMainForm::ChooseCurrency(int preferenceValue) {
    const char symbol = CurrencyFromPreference(preferenceValue);
    SetCurrencySymbol(symbol);
    for (QAction* action : currencyGroup_->actions())
        action->setChecked(action->data().toInt() == preferenceValue);
    // Captions already shown are patched in place; ShowTotals builds them with the new symbol next
    // time.
    ReplaceCurrencyInCaptions(CurrencyText(symbol));
    preferences_.currency = static_cast<std::uint8_t>(preferenceValue);
    WritePreferences();
}

void TMainForm::ReplaceCurrencyInCaptions(const QString& symbol) {
    // The first character of each caption is taken as the symbol, so "$120" becomes "R120"; an
    // empty caption stays empty.
    for (QLabel* label : {lblTotalBalance, lblTotalPayment}) {
        QString text = label->text();
        if (!text.isEmpty())
            label->setText(text.replace(0, 1, symbol));
    }
    QString pledge = btnPledgeMoney->text();
    if (!pledge.isEmpty())
        btnPledgeMoney->setText(pledge.replace(0, 1, symbol));
    // The pledge button's accessible name is built from its caption, so it is set again.
    btnPledgeMoney->setAccessibleName("Pledge Money " + btnPledgeMoney->text());
}

void TMainForm::ToggleAlwaysViewClientInfo() {
    // Flips the stored flag and writes the preferences at once.
    const bool on = !preferences_.AlwaysViewClientInfo();
    preferences_.alwaysViewClientInfo = on ? 1 : 0;
    mnuAlwaysViewClientInfo->setChecked(on);
    WritePreferences();
}

// ---------------------------------------------------------------------------------------------
// Showing the plan

void TMainForm::ResetToNewPlan() {
    // A new plan keeps the slots' kinds and the record's reserved area (New clears neither).
    RenewPlan(plan_);
    // Settings, list, totals and file state are redrawn from the renewed plan; then the commands
    // that need entries are disabled and the first row highlighted.
    ShowSettings();
    ShowList();
    ShowTotals();
    ShowDocumentState();
    SetFileCommandsEnabled(false);
    SelectRow(0);
}

void TMainForm::ShowSettings() {
    const PlanSettings& s = plan_.settings;
    // A value outside a chooser's range gives index -1, which leaves it blank; start month 3, for
    // example, selects index 2, Mar.
    cboxStartMonth->setCurrentIndex(s.startMonth >= 1 && s.startMonth <= 12 ? s.startMonth - 1
                                                                            : -1);
    const int year = s.startYear;
    cboxStartYear->setCurrentIndex(year >= kFirstYear && year <= kLastYear ? year - kFirstYear
                                                                           : -1);
    cboxStrategy->setCurrentIndex(s.strategy < kStrategyCount ? s.strategy : -1);
    const QString strategyHint = ToQt(StrategyHint(s.strategy));
    cboxStrategy->setToolTip(strategyHint);
    cboxStrategy->setAccessibleDescription(strategyHint);
    cboxRepaymentPlan->setCurrentIndex(s.repaymentPlan <= kDeferred ? s.repaymentPlan : -1);
    cboxRepaymentPlan->setToolTip(RepaymentPlanHint(s.repaymentPlan));
    cboxRepaymentPlan->setAccessibleDescription(RepaymentPlanHint(s.repaymentPlan));
    ShowPledge();
}

void TMainForm::ShowPledge() {
    btnPledgeMoney->setText(ToQt(FormatWholeCurrency(WholePledge(plan_.settings.pledge))));
    btnPledgeMoney->setAccessibleName("Pledge Money " + btnPledgeMoney->text());
}

void TMainForm::ShowList() {
    const CreditorList& list = plan_.list;
    // Each grid row is written: rows at or beyond count get empty texts, so a removed entry
    // disappears from the grid.
    for (int r = 0; r < kMaxEntries; ++r) {
        QString cells[6];
        if (r < list.count) {
            const CreditorEntry& e = list.entries[r];
            // The row number is one-based, with a leading blank.
            cells[0] = " " + QString::number(r + 1);
            cells[1] = ToQt(e.name);
            cells[2] = ToQt(TwoDecimalText(e.apr));
            cells[3] = ToQt(FormatGridAmount(e.balance));
            cells[4] = ToQt(FormatGridAmount(e.payment));
            cells[5] = ToQt(FormatGridAmount(e.minPayment));
        }
        for (int c = 0; c < 6; ++c) sgridCreditorInfo->item(r, c)->setText(cells[c]);
    }
}

void TMainForm::ShowTotals() {
    const PlanTotalsResult totals = PlanTotals(plan_.list);
    // The symbol is the one last set by SetCurrencySymbol, from the preferences or the Currency
    // Symbol menu.
    const char symbol = CurrencySymbol();
    lblTotalCount->setText(ToQt(TotalCountText(totals)));
    lblTotalBalance->setText(ToQt(TotalAmountText(totals.totalBalance, symbol)));
    lblTotalPayment->setText(ToQt(TotalAmountText(totals.totalPayment, symbol)));
}

void TMainForm::ShowDocumentState() {
    pnlFileName->setText(" File:" + FileNameText(PlanName(plan_.fileName)));
    // The state panel is blank for an unmodified plan.
    pnlModified->setText(plan_.modified ? "Modified" : QString());
}

void TMainForm::SetModified() {
    plan_.modified = true;
    ShowDocumentState();
}

void TMainForm::TakeClientInfoChange() {
    // Called after each window or dialog that can edit the client information; the plan's flag
    // decides whether that counts as a change.
    if (plan_.clientInfoChanged)
        SetModified();
}

void TMainForm::SetFileCommandsEnabled(bool enabled) {
    fileCommandsEnabled_ = enabled;
    UpdateCommandStates();
}

void TMainForm::UpdateCommandStates() {
    mnuSave->setEnabled(fileCommandsEnabled_);
    mnuSaveAs->setEnabled(fileCommandsEnabled_);
    struct {
        QPushButton* button;
        bool available;
        const char* hint;
    } windows[] = {
        {btnDebtAnalysis, static_cast<bool>(services_.debtAnalysis),
         "Opens the debt analysis of the highlighted debt"},
        {btnDebtReduction, static_cast<bool>(services_.debtReduction),
         "Opens the debt reduction plan for all debts"},
    };
    for (const auto& w : windows) {
        // A missing service keeps its button disabled with the reason whatever the file command
        // state; otherwise the button follows it, as Save and Save As do.
        if (!w.available) {
            SetUnavailable(w.button, kNotAvailableYet);
            continue;
        }
        w.button->setEnabled(fileCommandsEnabled_);
        w.button->setToolTip(w.hint);
    }
}

int TMainForm::CurrentRow() const {
    const int row = sgridCreditorInfo->currentRow();
    // No current cell (-1) counts as row 0.
    return row < 0 ? 0 : row;
}

void TMainForm::SelectRow(int row) {
    // movingHighlight_ makes RowChanged ignore the moves made here, so RowChanged can call
    // SelectRow without looping.
    movingHighlight_ = true;
    // The name column becomes current and the whole row is selected.
    sgridCreditorInfo->setCurrentCell(row, 1);
    sgridCreditorInfo->selectRow(row);
    movingHighlight_ = false;
}

void TMainForm::RowChanged(int row) {
    if (movingHighlight_ || row < 0)
        return;
    // Rows below the last entry hold nothing: the highlight goes back to the last entry.
    const int last = std::max(plan_.list.count, 1) - 1;
    if (row > last) {
        prompts_.Beep();
        SelectRow(last);
    }
}

// ---------------------------------------------------------------------------------------------
// The choosers and the pledge

void TMainForm::StartMonthChosen(int index) {
    if (index < 0)
        return;
    SetModified();
    // Index 0..11 is stored as month 1..12.
    plan_.settings.startMonth = index + 1;
}

void TMainForm::StartYearChosen(int index) {
    if (index < 0)
        return;
    SetModified();
    // The year is read back from the item's text, its first four characters.
    plan_.settings.startYear = cboxStartYear->itemText(index).left(4).toInt();
}

void TMainForm::StrategyChosen(int index) {
    if (index < 0)
        return;
    SetModified();
    plan_.settings.strategy = static_cast<std::uint8_t>(index);
    // The custom strategy keeps the user's order; any other one sorts the list at once, and the
    // highlight stays on the same row number, not necessarily the same entry.
    if (index != kStrategyCustom) {
        const int row = CurrentRow();
        SortByStrategy(plan_);
        ShowList();
        ShowTotals();
        SelectRow(row);
    }
    const QString hint = ToQt(StrategyHint(plan_.settings.strategy));
    cboxStrategy->setToolTip(hint);
    cboxStrategy->setAccessibleDescription(hint);
}

void TMainForm::RepaymentPlanChosen(int index) {
    if (index < 0)
        return;
    SetModified();
    plan_.settings.repaymentPlan = static_cast<std::uint8_t>(index);
    cboxRepaymentPlan->setToolTip(RepaymentPlanHint(plan_.settings.repaymentPlan));
    cboxRepaymentPlan->setAccessibleDescription(RepaymentPlanHint(plan_.settings.repaymentPlan));
}

void TMainForm::PledgeClicked() {
    SetModified();
    // AskPledgeAmount works in whole units, so the pledge is stored as a whole amount.
    const std::int32_t amount = AskPledgeAmount(this, prompts_, WholePledge(plan_.settings.pledge));
    plan_.settings.pledge = amount;
    ShowPledge();
}

// ---------------------------------------------------------------------------------------------
// The creditor list commands

void TMainForm::AddCreditor() {
    // The list is full at kMaxEntries entries, one per grid row.
    if (plan_.list.count >= kMaxEntries) {
        prompts_.Beep();
        prompts_.Message(this, "Error",
                         "The maximum number of entries has already been reached.  You can't "
                         "enter any more.",
                         PromptIcon::Error, kButtonOk);
        return;
    }
    SetModified();
    CreditorEntry entry;
    // On Cancel entry is unchanged and nothing is added.
    if (!creditorInfo_->Execute(EntryMode::Add, "Add Creditor Information", entry))
        return;
    if (AddEntry(plan_.list, entry) != EditResult::Done)
        return;
    ShowList();
    ShowTotals();
    // The new entry is last, so that row is highlighted; with at least one entry the file commands
    // become available.
    SelectRow(plan_.list.count - 1);
    SetFileCommandsEnabled(true);
}

void TMainForm::EditCreditor() {
    if (plan_.list.count == 0) {
        prompts_.Beep();
        return;
    }
    SetModified();
    // Clamped to the last entry, since the current cell may lie on an empty row.
    const int row = std::min(CurrentRow(), plan_.list.count - 1);
    // The dialog starts from what the list shows.
    CreditorEntry entry = plan_.list.entries[row];
    // Name, APR, balance and payment come from the grid texts; the minimum payment, kind and other
    // fields come from the stored entry.
    entry.name = ToBytes(sgridCreditorInfo->item(row, 1)->text());
    entry.apr = ParseAmount(ToBytes(sgridCreditorInfo->item(row, 2)->text()));
    entry.balance = ParseAmount(ToBytes(sgridCreditorInfo->item(row, 3)->text()));
    entry.payment = ParseAmount(ToBytes(sgridCreditorInfo->item(row, 4)->text()));
    if (!creditorInfo_->Execute(EntryMode::Edit, "Edit Creditor Information", entry))
        return;
    // The accepted entry goes back at the same row, which stays highlighted.
    ReplaceEntry(plan_.list, row, entry);
    ShowList();
    ShowTotals();
    SelectRow(row);
}

void TMainForm::DeleteCreditor() {
    const int count = plan_.list.count;
    if (count == 0) {
        prompts_.Beep();
        return;
    }
    SetModified();
    int row = std::min(CurrentRow(), count - 1);
    DeleteEntry(plan_.list, row);
    // When the last entry is deleted the highlight moves up one: with 3 entries, deleting row 2
    // leaves row 1 highlighted; deleting the only entry leaves row 0 and disables the file
    // commands below.
    if (row == count - 1 && row > 0)
        --row;
    ShowList();
    ShowTotals();
    SelectRow(row);
    if (plan_.list.count == 0)
        SetFileCommandsEnabled(false);
}

void TMainForm::MoveCreditorUp() {
    SetModified();
    const int row = CurrentRow();
    // A result other than Done, as at the top row, gives a beep and an unchanged list; on success
    // the highlight follows the entry to row - 1.
    if (MoveEntryUp(plan_.list, row) != EditResult::Done) {
        prompts_.Beep();
        return;
    }
    ShowList();
    ShowTotals();
    SelectRow(row - 1);
}

void TMainForm::MoveCreditorDown() {
    SetModified();
    const int row = CurrentRow();
    // As MoveCreditorUp, with the highlight following the entry to row + 1.
    if (MoveEntryDown(plan_.list, row) != EditResult::Done) {
        prompts_.Beep();
        return;
    }
    ShowList();
    ShowTotals();
    SelectRow(row + 1);
}

void TMainForm::SortCreditors() {
    const int row = CurrentRow();
    // Sorts by the chosen strategy; the highlight stays on the same row number.
    SortByStrategy(plan_);
    ShowList();
    ShowTotals();
    SelectRow(row);
}

// ---------------------------------------------------------------------------------------------
// The windows and dialogs the main window opens

void TMainForm::DebtAnalysisClicked() {
    if (!services_.debtAnalysis || !fileCommandsEnabled_)
        return;
    // The service gets a one-based row; the list is sorted first, so that number refers to the
    // sorted list and row - 1 is highlighted.
    const int row = CurrentRow() + 1;
    SortByStrategy(plan_);
    ShowList();
    ShowTotals();
    SelectRow(row - 1);
    services_.debtAnalysis(*this, row);
    TakeClientInfoChange();
}

void TMainForm::DebtReductionClicked() {
    if (!services_.debtReduction || !fileCommandsEnabled_)
        return;
    const int row = CurrentRow();
    SortByStrategy(plan_);
    ShowList();
    ShowTotals();
    SelectRow(row);
    // The service works on a copy of the plan's record; only the pledge and the strategy are taken
    // back from it afterwards.
    PlanRecord record = plan_.record;
    services_.debtReduction(*this, record);
    const double pledge = record.Real(planoffset::kPledge);
    // A changed pledge marks the plan modified and updates the button.
    if (pledge != plan_.settings.pledge) {
        SetModified();
        plan_.settings.pledge = pledge;
        ShowPledge();
    }
    const std::uint8_t strategy = record.U8(planoffset::kStrategy);
    // A changed strategy within range is applied as if chosen in the chooser, which marks the plan
    // modified and sorts the list unless it is the custom strategy.
    if (strategy != plan_.settings.strategy && strategy < kStrategyCount) {
        cboxStrategy->setCurrentIndex(strategy);
        StrategyChosen(strategy);
    }
    TakeClientInfoChange();
}

void TMainForm::OpenCalculator(int calculator) {
    if (!services_.calculator)
        return;
    // calculator is the menu number 1..7 set in BuildMenus.
    services_.calculator(*this, calculator);
    TakeClientInfoChange();
}

void TMainForm::EditClientInformation() {
    EditClientInfo(this, plan_);
    TakeClientInfoChange();
}

void TMainForm::SetInterestRate() {
    EditInterestRate(*setInterest_);
}

void TMainForm::RunReport(const std::function<void()>& report) {
    // An empty function, a service not installed, does nothing.
    if (report)
        report();
}

// ---------------------------------------------------------------------------------------------
// The File menu

void TMainForm::ShowError(const QString& text) {
    prompts_.Message(this, "Error", text, PromptIcon::Error, kButtonOk);
}

bool TMainForm::AskToSave(bool beep, bool goOnWhenSaveCancelled) {
    // Returns true when the caller may go on and replace or leave the plan, false when it must
    // stop; with no question due it goes on at once.
    if (!SaveQuestionDue(plan_))
        return true;
    if (beep)
        prompts_.Beep();
    const PromptButton answer =
        prompts_.Message(this, "Information", FileNameText(SaveQuestionText(plan_)),
                         PromptIcon::Information, kButtonYes | kButtonNo | kButtonCancel);
    // No goes on without saving; Cancel or closing the box stops.
    if (answer == kButtonNo)
        return true;
    if (answer != kButtonYes)
        return false;
    switch (Save()) {
        case SaveOutcome::Written:
            return true;
        case SaveOutcome::DialogCancelled:
            // A cancelled file dialog: Open goes on, New and exit stop.
            return goOnWhenSaveCancelled;
        case SaveOutcome::Failed:
            return false;  // the error was shown; nothing is lost
    }
    return false;
}

bool TMainForm::NewPlan() {
    if (!AskToSave(true, false))
        return false;
    // Reached after a save or a No; the plan is replaced by a new one.
    ResetToNewPlan();
    return true;
}

bool TMainForm::OpenPlanFile() {
    // true lets Open go on to its own file dialog even when the Save As dialog was cancelled.
    if (!AskToSave(true, true))
        return false;
    FileDialogRequest request;
    request.kind = FileDialogRequest::kOpen;
    request.title = "Open File";
    request.filter = " Ketro Files (*.kpf)";
    // The file dialog starts in the program folder.
    request.folder = QString::fromStdString(programFolder_.string());
    const QString path = fileDialogs_.ChooseFile(this, request);
    if (path.isEmpty())
        return false;
    // The path goes to the plan code as file system bytes.
    const Status opened = ketro::OpenPlan(plan_, QFile::encodeName(path).toStdString());
    if (!opened) {
        prompts_.Beep();
        ShowError(QString::fromStdString(opened.message()) +
                  "\n\nThe plan you were working on has not been changed.");
        return false;
    }
    // Only after a successful open is the whole window redrawn and the file commands enabled.
    ShowSettings();
    ShowList();
    ShowTotals();
    ShowDocumentState();
    SelectRow(0);
    SetFileCommandsEnabled(true);
    return true;
}

bool TMainForm::SavePlan() {
    return Save() == SaveOutcome::Written;
}

bool TMainForm::SavePlanAs() {
    return SaveAs() == SaveOutcome::Written;
}

TMainForm::SaveOutcome TMainForm::Save() {
    // An empty list is not saved; the error counts as Failed, so the save question stops the
    // command that asked it.
    if (plan_.list.count == 0) {
        prompts_.Beep();
        prompts_.Message(this, "Error", "There are no records to save at this time.",
                         PromptIcon::Error, kButtonOk);
        return SaveOutcome::Failed;
    }
    // A plan never saved has no file name and goes through Save As.
    if (plan_.fileName.empty())
        return SaveAs();
    return WriteTo(QFile::decodeName(plan_.fileName.c_str()));
}

TMainForm::SaveOutcome TMainForm::SaveAs() {
    if (plan_.list.count == 0) {
        prompts_.Beep();
        prompts_.Message(this, "Error", "There are no records to save.", PromptIcon::Error,
                         kButtonOk);
        return SaveOutcome::Failed;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::kSave;
    request.title = "Save File As";
    request.filter = "Ketro Files [*.kpf] (*.kpf)";
    request.defaultSuffix = "KPF";
    const QString chosen = fileDialogs_.ChooseFile(this, request);
    // An empty path means the dialog was cancelled.
    if (chosen.isEmpty())
        return SaveOutcome::DialogCancelled;
    // SaveAsFileName may change the chosen name, so the overwrite question is asked again when the
    // final name differs and exists; No counts as a cancelled dialog.
    const QString path =
        QFile::decodeName(SaveAsFileName(QFile::encodeName(chosen).toStdString()).c_str());
    // The dialog asked about the name typed; the extension rule may have made another name.
    if (path != chosen && QFileInfo::exists(path)) {
        const PromptButton answer = prompts_.Message(
            this, "Save File As",
            QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?",
            PromptIcon::Warning, kButtonYes | kButtonNo);
        if (answer != kButtonYes)
            return SaveOutcome::DialogCancelled;
    }
    return WriteTo(path);
}

TMainForm::SaveOutcome TMainForm::WriteTo(const QString& path) {
    const Status written = ketro::SavePlan(plan_, QFile::encodeName(path).toStdString());
    if (!written) {
        ShowError(QString::fromStdString(written.message()));
        // Refreshed in both outcomes, so the status bar shows the file name and state the plan
        // holds after the attempt.
        ShowDocumentState();
        return SaveOutcome::Failed;
    }
    ShowDocumentState();
    return SaveOutcome::Written;
}

bool TMainForm::DeletePlanFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::kDelete;
    request.title = "Delete File";
    request.filter = " Ketro Files [*.kpf] (*.kpf)";
    const QString path = fileDialogs_.ChooseFile(this, request);
    if (path.isEmpty())
        return false;
    // Deleting needs a second Yes; Cancel or closing the box keeps the file.
    prompts_.Beep();
    const PromptButton answer = prompts_.Message(
        this, "Warning", "Are you sure you want to delete " + QFileInfo(path).fileName(),
        PromptIcon::Warning, kButtonYes | kButtonCancel);
    if (answer != kButtonYes)
        return false;
    QFile file(path);
    // remove reports failure, and errorString gives the system's reason.
    if (!file.remove()) {
        ShowError("Cannot delete the file \"" + path + "\": " + file.errorString() + ".");
        return false;
    }
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The exit question: no beep; Cancel, a cancelled file dialog or a failed save keep the
    // program running so that no change is lost without the user saying No.
    if (!AskToSave(false, false)) {
        event->ignore();
        return;
    }
    // Reached after a save or a No; the window then closes.
    event->accept();
}

}  // namespace ketro
