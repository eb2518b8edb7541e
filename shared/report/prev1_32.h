#pragma once
// The report preview window: page counter, navigation, zoom, print and save as PDF. A report
// is laid out first; the window receives its pages one by one (page-available notifications)
// so the caption shows the progress, and the user may already page and zoom meanwhile.

#include "Prompts.h"
#include "ReportPage.h"

#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;
class QButtonGroup;

namespace ketro {

enum class GenerationStatus { Ready, Busy, Finished };

// Zoom modes of the preview.
enum class ZoomMode { PageWidth = 0, WholePage = 1, Hundred = 2, StepIn = 3, StepOut = 4 };

inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 300;

// Zoom steps in percent: up to the next multiple of 10 (at most 300), down to the multiple of
// 10 below (at least 10).
int ZoomInStep(int zoom);
int ZoomOutStep(int zoom);
// title + " - 1 page***" or " - <n> pages", then " READY", " BUSY" or " FINISHED".
QString PreviewCaption(const QString& title, int pages, GenerationStatus status);

class PreviewPageView;

class TfrmPreview : public QWidget {
    Q_OBJECT
public:
    // allowSave: the report library's copy has "Save"; the builder's copy has none and shows
    // its page area from the start.
    TfrmPreview(Prompts& prompts, bool allowSave, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // The file name proposed by "Save" (the report title text; may be empty).
    void SetProposedFileName(const QString& name) { proposedFileName_ = name; }
    QString ProposedFileName() const { return proposedFileName_; }

    // Attaches the laid-out report; sets the caption "Generating report, please wait...".
    // The pages become available through PageAvailable.
    void AttachReport(ReportDocument report);
    const ReportDocument& Report() const { return report_; }
    // Shows the window (maximized) and delivers the report's pages one per event-loop turn,
    // the last one with the status FINISHED.
    void StartPreview();
    // The page-available notification: n pages generated so far.
    void PageAvailable(int n, GenerationStatus status);

    int CurrentPage() const { return currentPage_; }  // 0 before the first page arrives
    int AvailablePages() const { return availablePages_; }
    int Zoom() const { return zoom_; }
    ZoomMode GetZoomMode() const { return zoomMode_; }
    GenerationStatus Status() const { return status_; }
    bool PageAreaVisible() const;

    // The actions behind the buttons (public so a caller may drive them).
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void ZoomIn();
    void ZoomOut();
    void ZoomFit();
    void ZoomWidth();
    void Zoom100();
    // Sets a zoom in percent (clamped to 10..300) without changing the zoom mode.
    void SetZoom(int percent);
    void PrintClicked();
    void SaveClicked();
    // Writes the attached report to `path` as PDF; a failure is shown through the prompts.
    bool SaveTo(const QString& path);
    void ExitClicked();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowPage(int page);
    void ApplyZoom(int percent);
    void Refit();
    void UpdateButtons();
    int FitZoom(bool wholePage) const;
    void DeliverPage(int n, int token);

    Prompts& prompts_;
    bool allowSave_;
    QString proposedFileName_;
    ReportDocument report_;
    int currentPage_ = 0;
    int availablePages_ = 0;
    int zoom_ = 100;
    ZoomMode zoomMode_ = ZoomMode::WholePage;
    GenerationStatus status_ = GenerationStatus::Ready;
    bool firstPagePending_ = true;
    int deliveryToken_ = 0;
    bool printing_ = false;

    QLabel* panelCurrentPg_ = nullptr;
    QLabel* panelMaxPg_ = nullptr;
    QLabel* panelZoomRate_ = nullptr;
    QToolButton* sbFirstPage_ = nullptr;
    QToolButton* sbPreviousPage_ = nullptr;
    QToolButton* sbNextPage_ = nullptr;
    QToolButton* sbLastPage_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* zoomToFit_ = nullptr;
    QToolButton* zoomToWidth_ = nullptr;
    QToolButton* zoomTo100_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* sbSave_ = nullptr;
    QToolButton* sbExit_ = nullptr;
    QButtonGroup* zoomGroup_ = nullptr;
    QScrollArea* qrPreview_ = nullptr;
    PreviewPageView* pageView_ = nullptr;
};

struct PreviewOptions {
    bool allowSave = true;     // false in the builder library
    QString proposedFileName;  // proposed by "Save"
};

// Shows `report` in a new preview window and returns when the user has closed it, keeping
// the application's other windows painted meanwhile. Needs a QApplication.
void RunPreview(ReportDocument report, Prompts& prompts, const PreviewOptions& options = {});

// Tests of whole reports: while an interceptor is set, RunPreview hands it the laid-out report
// instead of opening a window and returns at once. Pass an empty function to remove it.
// The setting lives in the module that links this library: a shared library holding the
// reports has its own and must offer its own way to set it.
using PreviewInterceptor = std::function<void(const ReportDocument&, const PreviewOptions&)>;
void SetPreviewInterceptor(PreviewInterceptor interceptor);

}  // namespace ketro
