/*
 * Implements the preview window: a toolbar of page panels and navigation and zoom buttons built in
 * code, over a scroll area whose canvas paints the current page through PaintPage. AttachReport
 * stores a laid-out report and resets the state; StartPreview then feeds pages, one timer turn
 * each, through DeliverPage into PageAvailable, which reveals the page area and fits the first
 * page. AttachReport, StartPreview and closeEvent each increment deliveryToken_, which makes any
 * queued delivery stale so that it stops. currentPage_, zoom_ and zoomMode_ drive ShowPage,
 * ApplyZoom and Refit, and a resize of the scroll area refits the page in the two fit modes.
 * RunPreview blocks in a local event loop until the window emits closed, unless an interceptor
 * takes the report instead.
 */
#include "prev1_32.h"

#include "ReportOutput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QScreen>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace ketro {

// Values at or above 300 stay at 300 and values under 10 become 10 without a step. Otherwise
// integer division truncates, so 95 gives (9 + 1) * 10 = 100, 100 gives 110 and 295 gives 300.
int ZoomInStep(int zoom) {
    if (zoom >= kMaxZoom)
        return kMaxZoom;
    if (zoom < kMinZoom)
        return kMinZoom;
    return (zoom / 10 + 1) * 10;  // a non-multiple rises to the next multiple, a multiple by 10
}

int ZoomOutStep(int zoom) {
    // Out-of-range values are clamped first, so 5 gives 10 and 350 gives 300.
    if (zoom <= kMinZoom)
        return kMinZoom;
    if (zoom > kMaxZoom)
        return kMaxZoom;
    // A value between multiples drops to the multiple below it: 105 gives 100 and 15 gives 10. The
    // max keeps the result at or above 10.
    if (zoom % 10 != 0)
        return std::max(kMinZoom, zoom / 10 * 10);
    // An exact multiple above 10 steps down by 10: 100 gives 90 and 20 gives 10.
    return zoom - 10;
}

QString PreviewCaption(const QString& title, int pages, GenerationStatus status) {
    // With the title "Sales", 3 pages and Busy, the caption reads "Sales - 3 pages BUSY". A count
    // of 0 takes the plural form.
    QString caption = title + (pages == 1 ? QStringLiteral(" - 1 page***")
                                          : QStringLiteral(" - %1 pages").arg(pages));
    switch (status) {
        case GenerationStatus::Ready:
            caption += QStringLiteral(" READY");
            break;
        case GenerationStatus::Busy:
            caption += QStringLiteral(" BUSY");
            break;
        case GenerationStatus::Finished:
            caption += QStringLiteral(" FINISHED");
            break;
    }
    return caption;
}

namespace {

// Used both as the canvas's padding in PreviewPageView and in FitZoom's available area, so the fit
// leaves exactly this margin around the page.
constexpr int kPageMargin = 12;  // pixels of grey around the page in the page area

// The pictures of the tool buttons, drawn here so they need no image files.
QIcon DrawIcon(const std::function<void(QPainter&)>& draw) {
    // Each icon is a 20 x 20 transparent pixmap. The shared dark-blue pen and brush fill the
    // triangles; a drawing routine may replace the brush (the magnifier clears it, the page and
    // printer shapes use white).
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x60), 1.6));
    painter.setBrush(QColor(0x20, 0x20, 0x60));
    draw(painter);
    return QIcon(pixmap);
}

// Example: Triangle(7, -1) has its tip at (7, 10) and its base at x = 13, from y = 4 to y = 16.
// The base always lies 6 pixels behind the tip.
QPolygonF Triangle(double tipX, double direction) {
    // A triangle pointing left (direction -1) or right (+1) with its tip at tipX.
    return QPolygonF(
        {QPointF(tipX, 10), QPointF(tipX - 6 * direction, 4), QPointF(tipX - 6 * direction, 16)});
}

// A bar at x = 5 and two left-pointing triangles with tips at 7 and 12. LastIcon mirrors this
// shape around x = 10 (bar at 15, tips at 13 and 8).
QIcon FirstIcon() {
    return DrawIcon([](QPainter& p) {
        p.drawLine(QPointF(5, 4), QPointF(5, 16));
        p.drawPolygon(Triangle(7, -1));
        p.drawPolygon(Triangle(12, -1));
    });
}
QIcon PreviousIcon() {
    return DrawIcon([](QPainter& p) { p.drawPolygon(Triangle(7, -1)); });
}
QIcon NextIcon() {
    return DrawIcon([](QPainter& p) { p.drawPolygon(Triangle(13, 1)); });
}
QIcon LastIcon() {
    return DrawIcon([](QPainter& p) {
        p.drawLine(QPointF(15, 4), QPointF(15, 16));
        p.drawPolygon(Triangle(13, 1));
        p.drawPolygon(Triangle(8, 1));
    });
}
QIcon MagnifierIcon(bool plus) {
    return DrawIcon([plus](QPainter& p) {
        // The brush is cleared so the lens ring stays hollow. The horizontal stroke through the
        // lens centre makes the minus sign, and `plus` adds the vertical stroke.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        if (plus)
            p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    });
}
QIcon FitIcon() {
    return DrawIcon([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 10, 16));
        p.drawLine(QPointF(7, 6), QPointF(13, 6));
        p.drawLine(QPointF(7, 9), QPointF(13, 9));
        p.drawLine(QPointF(7, 12), QPointF(11, 12));
    });
}
QIcon WidthIcon() {
    return DrawIcon([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 2, 14, 16));
        // A page outline with a double-headed arrow across its middle, touching both sides.
        p.drawLine(QPointF(5, 10), QPointF(15, 10));
        p.drawLine(QPointF(5, 10), QPointF(7.5, 7.5));
        p.drawLine(QPointF(5, 10), QPointF(7.5, 12.5));
        p.drawLine(QPointF(15, 10), QPointF(12.5, 7.5));
        p.drawLine(QPointF(15, 10), QPointF(12.5, 12.5));
    });
}
QIcon PrinterIcon() {
    return DrawIcon([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 8, 6));
        p.setBrush(QColor(0x90, 0x90, 0xA0));
        p.drawRect(QRectF(2, 8, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 8, 5));
    });
}

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& hint,
                        const QIcon& icon = {}, const QString& text = {}) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    // The style follows the arguments: text only when there is no icon, icon only when there is no
    // text, and both side by side otherwise.
    button->setToolButtonStyle(icon.isNull()    ? Qt::ToolButtonTextOnly
                               : text.isEmpty() ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextBesideIcon);
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        // Screen readers announce icon-only buttons by their hint.
        button->setAccessibleName(hint);
    }
    // Tab focus only: Tab reaches the buttons, but clicking one does not move the keyboard focus.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* MakePanel(QWidget* parent, const QString& name, const QString& accessible) {
    // A sunken label that shows a number (page, page count, zoom). Its accessible name tells
    // screen readers which number it is.
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(40);
    panel->setAccessibleName(accessible);
    return panel;
}

}  // namespace

// The page area's canvas: the current page at the current zoom, centred on grey.
class PreviewPageView : public QWidget {
public:
    explicit PreviewPageView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PreviewPage"));
        // paintEvent fills the whole widget grey itself, so no background fill is needed first.
        setAutoFillBackground(false);
    }

    // The page is held as a pointer into the window's report pages, so it is valid only while
    // those pages are unchanged. The minimum size, the page plus a margin on each side, is what
    // makes the resizable scroll area show scroll bars once the zoomed page outgrows the viewport.
    void SetPage(const ReportPage* page, int zoom) {
        page_ = page;
        zoom_ = zoom;
        const QSize size = PagePixels();
        setMinimumSize(size.width() + 2 * kPageMargin, size.height() + 2 * kPageMargin);
        updateGeometry();
        update();
    }

    // The page's size in pixels at the current zoom (100 % is the paper's real size).
    QSize PagePixels() const {
        // Example: a portrait Letter page at 96 dpi and 150 % gives 612 * 96 / 72 * 1.5 = 1224 by
        // 792 * 96 / 72 * 1.5 = 1584 pixels. Without a page, portrait Letter paper is assumed.
        const QSizeF points = page_ ? page_->Size() : QSizeF(kLetterWidth, kLetterHeight);
        return QSize(
            static_cast<int>(std::lround(points.width() * logicalDpiX() / 72.0 * zoom_ / 100.0)),
            static_cast<int>(std::lround(points.height() * logicalDpiY() / 72.0 * zoom_ / 100.0)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (!page_)
            return;
        const QSize size = PagePixels();
        // The page is centred when the widget is larger than it; otherwise it is pinned at the
        // margin, so a page larger than the view starts at (12, 12) and scrolls. Integer division
        // rounds an odd leftover down.
        const QRectF target(std::max(kPageMargin, (width() - size.width()) / 2),
                            std::max(kPageMargin, (height() - size.height()) / 2), size.width(),
                            size.height());
        // A dark copy offset 4 pixels right and down, painted before the page, shows as a drop
        // shadow along the page's right and bottom edges.
        painter.fillRect(target.translated(4, 4), QColor(0x40, 0x40, 0x40));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        PaintPage(painter, *page_, target);
    }

private:
    // Not owned; points into the owning window's report pages, or is null before the first page.
    const ReportPage* page_ = nullptr;
    // Percent, where 100 is the paper's real size at the widget's logical dpi.
    int zoom_ = 100;
};

TfrmPreview::TfrmPreview(Prompts& prompts, bool allowSave, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts), allowSave_(allowSave) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setWindowState(Qt::WindowMaximized);
    // Must come first: the following lines use the scroll area and the buttons it creates.
    BuildControls();
    // The report library's copy shows its page area once the first page has arrived.
    qrPreview_->setVisible(!allowSave_);
    // With no page available yet, every navigation, zoom, print and save button starts disabled;
    // only Exit stays active.
    UpdateButtons();
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::BuildControls() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(4);

    auto* pageLabel = new QLabel(QStringLiteral("Pa&ge"), bar);
    panelCurrentPg_ = MakePanel(bar, QStringLiteral("PanelCurrentPg"), QStringLiteral("Page"));
    auto* ofLabel = new QLabel(QStringLiteral("of"), bar);
    panelMaxPg_ = MakePanel(bar, QStringLiteral("PanelMaxPg"), QStringLiteral("Page count"));
    sbFirstPage_ = MakeButton(bar, QStringLiteral("sbFirstPage"),
                              QStringLiteral("Go to the first page"), FirstIcon());
    sbPreviousPage_ = MakeButton(bar, QStringLiteral("sbPreviousPage"),
                                 QStringLiteral("Go to the previous page"), PreviousIcon());
    sbNextPage_ = MakeButton(bar, QStringLiteral("sbNextPage"),
                             QStringLiteral("Go to the next page"), NextIcon());
    sbLastPage_ = MakeButton(bar, QStringLiteral("sbLastPage"),
                             QStringLiteral("Go to the last page"), LastIcon());
    // Alt+G from "Pa&ge" moves the focus to the first-page button; Alt+Z from "&Zoom" below goes
    // to zoom-in.
    pageLabel->setBuddy(sbFirstPage_);

    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom"), bar);
    zoomLabel->setToolTip(QStringLiteral("Zoom to the specified percentage"));
    panelZoomRate_ = MakePanel(bar, QStringLiteral("PanelZoomRate"), QStringLiteral("Zoom"));
    panelZoomRate_->setToolTip(QStringLiteral("Zoom to the specified percentage"));
    zoomIn_ = MakeButton(bar, QStringLiteral("SpeedButton2"), QStringLiteral("Zoom in"),
                         MagnifierIcon(true));
    zoomOut_ = MakeButton(bar, QStringLiteral("SpeedButton1"), QStringLiteral("Zoom out"),
                          MagnifierIcon(false));
    zoomToFit_ =
        MakeButton(bar, QStringLiteral("ZoomToFit"), QStringLiteral("Zoom to fit"), FitIcon());
    zoomToWidth_ = MakeButton(bar, QStringLiteral("ZoomToWidth"),
                              QStringLiteral("Zoom to page width"), WidthIcon());
    zoomTo100_ = MakeButton(bar, QStringLiteral("ZoomTo100"), QStringLiteral("Zoom to 100%"), {},
                            QStringLiteral("100"));
    QFont bold = zoomTo100_->font();
    bold.setBold(true);
    zoomTo100_->setFont(bold);
    zoomLabel->setBuddy(zoomIn_);
    // The five zoom buttons form an exclusive checkable group, so the one that is checked shows
    // the current zoom mode.
    zoomGroup_ = new QButtonGroup(this);
    zoomGroup_->setExclusive(true);
    for (QToolButton* button : {zoomIn_, zoomOut_, zoomToFit_, zoomToWidth_, zoomTo100_}) {
        button->setCheckable(true);
        button->setAutoRaise(false);
        zoomGroup_->addButton(button);
    }
    // Matches the initial zoomMode_ of WholePage.
    zoomToFit_->setChecked(true);

    print_ = MakeButton(bar, QStringLiteral("Print"), QStringLiteral("Print"), PrinterIcon(),
                        QStringLiteral("Print"));
    if (allowSave_) {
        // Save and Exit pass no hint, so MakeButton sets no accessible name for them; it is set
        // here directly, without the blank that ends the Exit text.
        sbSave_ = MakeButton(bar, QStringLiteral("sbSave"), {}, {}, QStringLiteral("Save"));
        sbSave_->setAccessibleName(QStringLiteral("Save"));
    }
    sbExit_ = MakeButton(bar, QStringLiteral("sbExit"), {}, {}, QStringLiteral("Exit "));
    sbExit_->setAccessibleName(QStringLiteral("Exit"));

    row->addWidget(pageLabel);
    row->addWidget(panelCurrentPg_);
    row->addWidget(ofLabel);
    row->addWidget(panelMaxPg_);
    row->addSpacing(6);
    for (QToolButton* b : {sbFirstPage_, sbPreviousPage_, sbNextPage_, sbLastPage_})
        row->addWidget(b);
    row->addSpacing(12);
    row->addWidget(zoomLabel);
    row->addWidget(panelZoomRate_);
    for (QToolButton* b : {zoomIn_, zoomOut_, zoomToFit_, zoomToWidth_, zoomTo100_})
        row->addWidget(b);
    row->addSpacing(12);
    row->addWidget(print_);
    if (sbSave_)
        row->addWidget(sbSave_);
    row->addWidget(sbExit_);
    row->addStretch(1);

    qrPreview_ = new QScrollArea(this);
    qrPreview_->setObjectName(QStringLiteral("QRPreview"));
    qrPreview_->setAccessibleName(QStringLiteral("Page"));
    // The canvas is stretched to at least the viewport's size, which lets paintEvent centre the
    // page. Its minimum size decides when the scroll bars appear.
    qrPreview_->setWidgetResizable(true);
    qrPreview_->setBackgroundRole(QPalette::Dark);
    pageView_ = new PreviewPageView(qrPreview_);
    qrPreview_->setWidget(pageView_);
    // eventFilter watches this area's resizes to refit the page.
    qrPreview_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(qrPreview_, 1);

    connect(sbFirstPage_, &QToolButton::clicked, this, &TfrmPreview::FirstPage);
    connect(sbPreviousPage_, &QToolButton::clicked, this, &TfrmPreview::PreviousPage);
    connect(sbNextPage_, &QToolButton::clicked, this, &TfrmPreview::NextPage);
    connect(sbLastPage_, &QToolButton::clicked, this, &TfrmPreview::LastPage);
    connect(zoomIn_, &QToolButton::clicked, this, &TfrmPreview::ZoomIn);
    connect(zoomOut_, &QToolButton::clicked, this, &TfrmPreview::ZoomOut);
    connect(zoomToFit_, &QToolButton::clicked, this, &TfrmPreview::ZoomFit);
    connect(zoomToWidth_, &QToolButton::clicked, this, &TfrmPreview::ZoomWidth);
    connect(zoomTo100_, &QToolButton::clicked, this, &TfrmPreview::Zoom100);
    connect(print_, &QToolButton::clicked, this, &TfrmPreview::PrintClicked);
    if (sbSave_)
        connect(sbSave_, &QToolButton::clicked, this, &TfrmPreview::SaveClicked);
    connect(sbExit_, &QToolButton::clicked, this, &TfrmPreview::ExitClicked);

    // Keyboard paging in the page area.
    auto shortcut = [this](QKeySequence key, void (TfrmPreview::*action)()) {
        // Each shortcut is parented to the window, so it is deleted with it. In the default window
        // context the key works whichever widget of the window has the focus.
        connect(new QShortcut(key, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_PageDown), &TfrmPreview::NextPage);
    shortcut(QKeySequence(Qt::Key_PageUp), &TfrmPreview::PreviousPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), &TfrmPreview::FirstPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), &TfrmPreview::LastPage);
}

void TfrmPreview::AttachReport(ReportDocument report) {
    // Incrementing the token makes any delivery still queued for the previous report return at
    // once.
    ++deliveryToken_;
    report_ = std::move(report);
    currentPage_ = 0;
    availablePages_ = 0;
    firstPagePending_ = true;
    status_ = GenerationStatus::Ready;
    // The view's page pointer is dropped because it pointed into the replaced pages.
    pageView_->SetPage(nullptr, zoom_);
    panelCurrentPg_->clear();
    panelMaxPg_->clear();
    setWindowTitle(QStringLiteral("Generating report, please wait..."));
    UpdateButtons();
}

void TfrmPreview::StartPreview() {
    // Without a window manager (or one that ignores maximising) the window would keep its
    // small default size; give it most of the screen first.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 9 / 10, area.height() * 9 / 10);
        move(area.center() - rect().center());
    }
    showMaximized();
    // The delivery chain carries this token; a later AttachReport, StartPreview or close
    // increments deliveryToken_, and the chain's next step then returns.
    const int token = ++deliveryToken_;
    if (report_.PageCount() == 0) {
        // Nothing to show: say so in the caption; the page area stays empty.
        status_ = GenerationStatus::Finished;
        panelMaxPg_->setText(QStringLiteral("0"));
        setWindowTitle(PreviewCaption(report_.title, 0, status_));
        UpdateButtons();
        return;
    }
    // One page per event-loop turn, so the caption shows the progress and the window stays
    // usable while pages arrive.
    QTimer::singleShot(0, this, [this, token] { DeliverPage(1, token); });
}

void TfrmPreview::DeliverPage(int n, int token) {
    // Example with 3 pages: turn 1 reports (1, Busy), turn 2 reports (2, Busy), turn 3 reports (3,
    // Finished) and schedules nothing more. A stale token or a page number past the report ends
    // the chain without a call.
    if (token != deliveryToken_ || n > report_.PageCount())
        return;
    const bool last = n == report_.PageCount();
    PageAvailable(n, last ? GenerationStatus::Finished : GenerationStatus::Busy);
    if (!last)
        QTimer::singleShot(0, this, [this, n, token] { DeliverPage(n + 1, token); });
}

void TfrmPreview::PageAvailable(int n, GenerationStatus status) {
    // The clamp keeps the count within the report, so later indexing never goes past its pages.
    n = std::clamp(n, 0, report_.PageCount());
    availablePages_ = n;
    status_ = status;
    // Only the first call with at least one page selects page 1 and fits it whole. Later calls
    // only raise the count and refresh the caption, so the user's page and zoom are kept.
    if (firstPagePending_ && n >= 1) {
        firstPagePending_ = false;
        qrPreview_->setVisible(true);
        currentPage_ = 1;
        panelCurrentPg_->setText(QStringLiteral("1"));
        zoomToFit_->setChecked(true);
        // Set before ShowPage so that its refit uses the whole-page fit.
        zoomMode_ = ZoomMode::WholePage;
        ShowPage(1);
        ApplyZoom(FitZoom(true));
    }
    panelMaxPg_->setText(QString::number(n));
    setWindowTitle(PreviewCaption(report_.title, n, status));
    UpdateButtons();
}

bool TfrmPreview::PageAreaVisible() const {
    // Checks the area's own visibility relative to this window, so it is already true before the
    // window itself is shown.
    return qrPreview_->isVisibleTo(this);
}

void TfrmPreview::ShowPage(int page) {
    if (availablePages_ < 1)
        return;
    // Example: a request for page 9 when 4 pages are available shows page 4, and a request for 0
    // shows page 1. Nothing happens before any page is available.
    currentPage_ = std::clamp(page, 1, availablePages_);
    panelCurrentPg_->setText(QString::number(currentPage_));
    pageView_->SetPage(&report_.pages[currentPage_ - 1], zoom_);
    // A page of another orientation needs a new fit.
    if (zoomMode_ == ZoomMode::WholePage || zoomMode_ == ZoomMode::PageWidth)
        Refit();
    UpdateButtons();
}

void TfrmPreview::UpdateButtons() {
    // First and Previous need a page before the current one, Next and Last a delivered page after
    // it. On page 2 of 3 all four are on; on page 3, only First and Previous.
    const bool any = availablePages_ >= 1;
    sbFirstPage_->setEnabled(any && currentPage_ > 1);
    sbPreviousPage_->setEnabled(any && currentPage_ > 1);
    sbNextPage_->setEnabled(any && currentPage_ < availablePages_);
    sbLastPage_->setEnabled(any && currentPage_ < availablePages_);
    for (QToolButton* b : {zoomIn_, zoomOut_, zoomToFit_, zoomToWidth_, zoomTo100_})
        b->setEnabled(any);
    // Print stays off while PrintClicked has its dialog open.
    print_->setEnabled(any && !printing_);
    if (sbSave_)
        sbSave_->setEnabled(any);
}

void TfrmPreview::FirstPage() {
    // Pending events are handled first, queued page deliveries among them, so availablePages_ may
    // grow before the move.
    QCoreApplication::processEvents();
    ShowPage(1);
}

void TfrmPreview::PreviousPage() {
    QCoreApplication::processEvents();
    if (currentPage_ > 1)
        ShowPage(currentPage_ - 1);
}

void TfrmPreview::NextPage() {
    QCoreApplication::processEvents();
    // Bounded by the pages delivered so far, not by the report's page count.
    if (currentPage_ < availablePages_)
        ShowPage(currentPage_ + 1);
}

void TfrmPreview::LastPage() {
    QCoreApplication::processEvents();
    // The last delivered page, which falls short of the report's last page while pages are still
    // arriving.
    ShowPage(availablePages_);
}

int TfrmPreview::FitZoom(bool wholePage) const {
    // Before any page is shown, a portrait Letter page is assumed.
    const QSizeF points = currentPage_ >= 1 ? report_.pages[currentPage_ - 1].Size()
                                            : QSizeF(kLetterWidth, kLetterHeight);
    const double pageW = points.width() * pageView_->logicalDpiX() / 72.0;
    const double pageH = points.height() * pageView_->logicalDpiY() / 72.0;
    const QSize area = qrPreview_->size();
    // Both sides of the scroll area's frame, together with the page margins, come off the space
    // for the page.
    const int frame = 2 * qrPreview_->frameWidth();
    double availW = area.width() - frame - 2 * kPageMargin;
    const double availH = area.height() - frame - 2 * kPageMargin;
    double zoom = 0.0;
    if (wholePage) {
        zoom = std::min(availW / pageW, availH / pageH) * 100.0;
    } else {
        // The page usually gets taller than the area: leave room for the vertical scroll bar.
        availW -= qrPreview_->verticalScrollBar()->sizeHint().width();
        zoom = availW / pageW * 100.0;
    }
    // Example: a Letter page at 96 dpi is 816 x 1056 pixels. In a 1000 x 800 area with a 1-pixel
    // frame, the available space is 974 x 774, so the whole-page fit gives min(1.19, 0.73) = 73 %.
    // With a 15-pixel scroll bar, the width fit gives 959 / 816, or 117 %. The result is rounded
    // down and clamped to 10..300.
    return std::clamp(static_cast<int>(std::floor(zoom)), kMinZoom, kMaxZoom);
}

void TfrmPreview::ApplyZoom(int percent) {
    // zoomMode_ is left unchanged, which lets SetZoom keep the current mode. The view receives the
    // current page again so its canvas is resized.
    zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
    panelZoomRate_->setText(QString::number(zoom_));
    pageView_->SetPage(currentPage_ >= 1 ? &report_.pages[currentPage_ - 1] : nullptr, zoom_);
}

void TfrmPreview::Refit() {
    // Only the two fit modes depend on the area's size and the page's orientation; 100 % and
    // stepped zooms keep their value.
    if (zoomMode_ == ZoomMode::WholePage)
        ApplyZoom(FitZoom(true));
    else if (zoomMode_ == ZoomMode::PageWidth)
        ApplyZoom(FitZoom(false));
}

void TfrmPreview::SetZoom(int percent) {
    ApplyZoom(percent);
}

void TfrmPreview::ZoomIn() {
    QCoreApplication::processEvents();
    zoomMode_ = ZoomMode::StepIn;
    zoomIn_->setChecked(true);
    // Steps from the current value, whatever mode produced it: a 73 % fit steps in to 80, and out
    // to 70.
    ApplyZoom(ZoomInStep(zoom_));
}

void TfrmPreview::ZoomOut() {
    QCoreApplication::processEvents();
    zoomMode_ = ZoomMode::StepOut;
    zoomOut_->setChecked(true);
    ApplyZoom(ZoomOutStep(zoom_));
}

void TfrmPreview::ZoomFit() {
    QCoreApplication::processEvents();
    zoomMode_ = ZoomMode::WholePage;
    zoomToFit_->setChecked(true);
    ApplyZoom(FitZoom(true));
}

void TfrmPreview::ZoomWidth() {
    QCoreApplication::processEvents();
    zoomMode_ = ZoomMode::PageWidth;
    zoomToWidth_->setChecked(true);
    ApplyZoom(FitZoom(false));
}

void TfrmPreview::Zoom100() {
    QCoreApplication::processEvents();
    zoomMode_ = ZoomMode::Hundred;
    zoomTo100_->setChecked(true);
    ApplyZoom(100);
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the scroll area, such as maximizing or first showing the window, refit the page
    // in the fit modes. The event is passed on, not consumed.
    if (watched == qrPreview_ && event->type() == QEvent::Resize)
        Refit();
    return QWidget::eventFilter(watched, event);
}

void TfrmPreview::PrintClicked() {
    // The flag blocks a second print from starting while this one's dialog runs its own event
    // loop.
    if (printing_ || report_.PageCount() == 0)
        return;
    printing_ = true;
    UpdateButtons();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_.title);
    // Full-page mode with zero margins puts the printer's origin at the paper's top-left corner,
    // where the page coordinates start. The orientation is taken from the first page only.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                      report_.pages.front().orientation, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Only delivered pages can be chosen; with none delivered yet the range is 1..1.
    dialog.setMinMax(1, std::max(1, availablePages_));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() == QDialog::Accepted) {
        // A page range keeps the dialog's from and to, and the current page becomes a one-page
        // range. Anything else is set to 0..0, which QPrinter treats as the whole document.
        switch (printer.printRange()) {
            case QPrinter::PageRange:
                break;
            case QPrinter::CurrentPage:
                printer.setFromTo(currentPage_, currentPage_);
                break;
            default:
                printer.setFromTo(0, 0);
                break;
        }
        QString error;
        if (!PrintReport(printer, report_, &error))
            prompts_.Message(this, QStringLiteral("Print"), error, PromptIcon::Error, kButtonOk);
    }
    // Reset after a cancelled dialog or a failed print as well, so the button is enabled again.
    printing_ = false;
    UpdateButtons();
}

void TfrmPreview::SaveClicked() {
    if (!allowSave_ || report_.PageCount() == 0)
        return;
    QFileDialog dialog(this, QStringLiteral("Save Report"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    // Qt's own file dialog instead of the platform's. A name typed without a suffix gets ".pdf",
    // and the proposed name is preselected.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Portable Document Filter (PDF) (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedFileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only the first selected file is written.
    SaveTo(dialog.selectedFiles().front());
}

bool TfrmPreview::SaveTo(const QString& path) {
    QString error;
    // Returns true on success; on failure the writer's error text is shown in a message box and
    // false is returned.
    if (WriteReportPdf(report_, path, &error))
        return true;
    prompts_.Message(this, QStringLiteral("Save Report"), error, PromptIcon::Error, kButtonOk);
    return false;
}

void TfrmPreview::ExitClicked() {
    // close() runs closeEvent, which emits closed and so ends RunPreview's loop.
    hide();
    close();
}

void TfrmPreview::closeEvent(QCloseEvent* event) {
    // Hide only; whoever created the window frees it after `closed`.
    ++deliveryToken_;
    event->accept();
    emit closed();
}

namespace {
PreviewInterceptor& Interceptor() {
    // Created on first use and empty until set, so by default RunPreview opens a window.
    static PreviewInterceptor interceptor;
    return interceptor;
}
}  // namespace

void SetPreviewInterceptor(PreviewInterceptor interceptor) {
    Interceptor() = std::move(interceptor);
}

void RunPreview(ReportDocument report, Prompts& prompts, const PreviewOptions& options) {
    if (Interceptor()) {
        Interceptor()(report, options);
        return;
    }
    // The window lives on this stack frame, so deleting it on close is turned off. Application
    // modality blocks input to the other windows while the loop runs.
    TfrmPreview preview(prompts, options.allowSave);
    preview.setWindowModality(Qt::ApplicationModal);
    preview.setAttribute(Qt::WA_DeleteOnClose, false);
    preview.SetProposedFileName(options.proposedFileName);
    preview.AttachReport(std::move(report));
    QEventLoop loop;
    // The quit is queued, so closeEvent finishes before the loop returns and the window is
    // destroyed. Connecting before StartPreview ensures that a close during the start is not
    // missed.
    QObject::connect(&preview, &TfrmPreview::closed, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    preview.StartPreview();
    loop.exec();
}

}  // namespace ketro
