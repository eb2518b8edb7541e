#include "prev1_32.h"

#include <QCloseEvent>
#include <QEventLoop>

namespace ketro {

int ZoomInStep(int zoom) {
    if (zoom >= kMaxZoom) return kMaxZoom;
    return (zoom / 10 + 1) * 10;
}

int ZoomOutStep(int zoom) {
    if (zoom <= kMinZoom) return kMinZoom;
    if (zoom % 10 != 0) return std::max(kMinZoom, zoom / 10 * 10);
    return zoom - 10;
}

QString PreviewCaption(const QString& title, int pages, GenerationStatus status) {
    QString caption = title + (pages == 1 ? QStringLiteral(" - 1 page***")
                                          : QStringLiteral(" - %1 pages").arg(pages));
    switch (status) {
        case GenerationStatus::Ready: caption += QStringLiteral(" READY"); break;
        case GenerationStatus::Busy: caption += QStringLiteral(" BUSY"); break;
        case GenerationStatus::Finished: caption += QStringLiteral(" FINISHED"); break;
    }
    return caption;
}

class PreviewPageView : public QWidget {};

TfrmPreview::TfrmPreview(Prompts& prompts, bool allowSave, QWidget* parent)
    : QWidget(parent), prompts_(prompts), allowSave_(allowSave) {
    setWindowTitle(QStringLiteral("Preview"));
}

TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::AttachReport(ReportDocument report) {
    report_ = std::move(report);
    setWindowTitle(QStringLiteral("Generating report, please wait..."));
}

void TfrmPreview::StartPreview() {
    show();
    const int n = report_.PageCount();
    for (int i = 1; i <= n; ++i)
        PageAvailable(i, i == n ? GenerationStatus::Finished : GenerationStatus::Busy);
}

void TfrmPreview::PageAvailable(int n, GenerationStatus status) {
    if (firstPagePending_) {
        currentPage_ = 1;
        firstPagePending_ = false;
    }
    availablePages_ = n;
    status_ = status;
    setWindowTitle(PreviewCaption(report_.title, n, status));
}

bool TfrmPreview::PageAreaVisible() const { return true; }
void TfrmPreview::FirstPage() { currentPage_ = 1; }
void TfrmPreview::PreviousPage() {
    if (currentPage_ > 1) --currentPage_;
}
void TfrmPreview::NextPage() {
    if (currentPage_ < availablePages_) ++currentPage_;
}
void TfrmPreview::LastPage() { currentPage_ = availablePages_; }
void TfrmPreview::ZoomIn() {
    zoomMode_ = ZoomMode::StepIn;
    zoom_ = ZoomInStep(zoom_);
}
void TfrmPreview::ZoomOut() {
    zoomMode_ = ZoomMode::StepOut;
    zoom_ = ZoomOutStep(zoom_);
}
void TfrmPreview::ZoomFit() { zoomMode_ = ZoomMode::WholePage; }
void TfrmPreview::ZoomWidth() { zoomMode_ = ZoomMode::PageWidth; }
void TfrmPreview::Zoom100() {
    zoomMode_ = ZoomMode::Hundred;
    zoom_ = 100;
}
void TfrmPreview::SetZoom(int percent) { zoom_ = std::clamp(percent, kMinZoom, kMaxZoom); }
void TfrmPreview::PrintClicked() {}
void TfrmPreview::SaveClicked() {}
void TfrmPreview::ExitClicked() { close(); }

void TfrmPreview::closeEvent(QCloseEvent* event) {
    hide();
    event->ignore();
    emit closed();
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}

void RunPreview(ReportDocument report, Prompts& prompts, const PreviewOptions& options) {
    TfrmPreview preview(prompts, options.allowSave);
    preview.SetProposedFileName(options.proposedFileName);
    preview.AttachReport(std::move(report));
    QEventLoop loop;
    QObject::connect(&preview, &TfrmPreview::closed, &loop, &QEventLoop::quit);
    preview.StartPreview();
    loop.exec();
}

}  // namespace ketro
