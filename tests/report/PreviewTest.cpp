// The preview window: zoom steps, captions while pages arrive, navigation, refitting on
// resize, and the Print and Save dialogs (answered by a watcher, never by a person).

#include "ReportFrame.h"
#include "prev1_32.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace ketro {
namespace {

// Pumps the event loop in 10 ms slices until the condition holds, so the preview's signals and
// queued work run while a test waits. It returns false after timeoutMs instead of hanging, and
// tests wrap it in ASSERT_TRUE so a test stops there.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // The 10 ms cap keeps each pass short, so the timeout is checked often even while events
        // keep arriving.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Answers modal dialogs as they appear: step i is offered the active modal widget every 10 ms
// until it returns true. Anything still open after the timeout is rejected so a failing test
// never hangs.
class ModalWatcher {
public:
    using Step = std::function<bool(QWidget*)>;
    // Steps are tried strictly in order. A step that returns false is offered the current modal
    // again 10 ms later, so it can ignore windows it does not recognise, such as a dialog that is
    // not yet shown.
    explicit ModalWatcher(std::vector<Step> steps, int timeoutMs = 8000)
        : steps_(std::move(steps)) {
        elapsed_.start();
        // The lambda captures this, so the watcher must outlive every modal it answers. Tests keep
        // it in a block around the call that opens the dialogs, and destroying timer_ with the
        // object stops the callbacks.
        QObject::connect(&timer_, &QTimer::timeout, [this, timeoutMs] {
            // The timer fires only while some event loop runs, here the nested loop of the modal
            // the code under test opens. So nothing is answered before the click starts that loop.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // The timeout is checked only when the current step declines, or once all steps are
            // done. A modal still open after the last step is therefore closed once time runs out.
            if (next_ < steps_.size() && steps_[next_](modal)) {
                ++next_;
            } else if (elapsed_.elapsed() > timeoutMs) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer_.start(10);
    }
    // True only when every step has accepted a modal; tests check it after the call that opened
    // the dialogs has returned.
    bool AllDone() const { return next_ == steps_.size(); }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer elapsed_;
};

// Each band asks for a new page before it, so count bands give count pages. For example, Pages(3)
// gives three landscape letter pages holding "Page body 1" to "Page body 3", while Pages(0) gives
// a document the preview reports as 0 pages.
ReportDocument Pages(int count, const QString& title = QStringLiteral("Monthly Payment Schedule")) {
    ReportLayout layout(PageSetup::Letter(QPageLayout::Landscape, 36, 36, 36, 36));
    for (int i = 1; i <= count; ++i) {
        Band band;
        band.height = 20;
        band.newPageBefore = true;
        band.AddText(QRectF(0, 0, 300, 20), QStringLiteral("Page body %1").arg(i), Font(12));
        layout.Add(band);
    }
    return layout.Finish(title, true);
}

// Lookup is by object name only, so renaming a widget breaks these tests. When nothing matches, it
// records a non-fatal failure naming the object and still returns the pointer.
template <class T>
T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QString PanelText(TfrmPreview& preview, const char* name) {
    return Child<QLabel>(preview, name)->text();
}

// The cases pin the step rule. Zoom in goes to the next multiple of 10 above the value, up to 300,
// and zoom out to the next multiple of 10 below it, down to 10. For example, 95 gives 100 and 90,
// 87 gives 90 and 80, 12 gives 20 and 10, and 300 stays at 300 going in.
TEST(Preview, ZoomSteps) {
    struct Case {
        int from, in, out;
    };
    const std::vector<Case> cases = {
        {95, 100, 90}, {100, 110, 90}, {300, 300, 290}, {10, 20, 10},    {15, 20, 10},
        {12, 20, 10},  {20, 30, 10},   {290, 300, 280}, {295, 300, 290}, {87, 90, 80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomInStep(c.from), c.in) << "zoom in from " << c.from;
        EXPECT_EQ(ZoomOutStep(c.from), c.out) << "zoom out from " << c.from;
    }
}

// The expected strings fix the whole caption exactly: title, a dash, the page count with its
// singular or plural wording, then the status word in capitals.
TEST(Preview, Captions) {
    const QString t = QStringLiteral("Monthly Balance Report");
    EXPECT_EQ(PreviewCaption(t, 1, GenerationStatus::Busy),
              t + QStringLiteral(" - 1 page*** BUSY"));
    EXPECT_EQ(PreviewCaption(t, 2, GenerationStatus::Busy), t + QStringLiteral(" - 2 pages BUSY"));
    EXPECT_EQ(PreviewCaption(t, 3, GenerationStatus::Finished),
              t + QStringLiteral(" - 3 pages FINISHED"));
    EXPECT_EQ(PreviewCaption(t, 1, GenerationStatus::Ready),
              t + QStringLiteral(" - 1 page*** READY"));
}

TEST(Preview, PagesArriveOneByOneWithTheirCaptions) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview"));
    EXPECT_FALSE(preview.PageAreaVisible());  // the report library's copy: hidden until page 1
    preview.AttachReport(Pages(3));
    // Attaching a report retitles the window before any page exists.
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Generating report, please wait..."));
    QStringList captions;
    // The handler is connected only after AttachReport, so the "Generating" title is not recorded.
    // After that, one caption arrives per page, and the last one carries FINISHED.
    QObject::connect(&preview, &QWidget::windowTitleChanged,
                     [&](const QString& caption) { captions << caption; });
    preview.StartPreview();
    EXPECT_TRUE(preview.isMaximized());
    // Generation only advances while the event loop is pumped, so this wait is what lets the pages
    // arrive.
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Monthly Payment Schedule - 1 page*** BUSY"),
                           QStringLiteral("Monthly Payment Schedule - 2 pages BUSY"),
                           QStringLiteral("Monthly Payment Schedule - 3 pages FINISHED")}));
    EXPECT_TRUE(preview.PageAreaVisible());
    EXPECT_EQ(PanelText(preview, "PanelCurrentPg"), QStringLiteral("1"));
    EXPECT_EQ(PanelText(preview, "PanelMaxPg"), QStringLiteral("3"));
    EXPECT_EQ(preview.GetZoomMode(), ZoomMode::WholePage);
    EXPECT_TRUE(Child<QToolButton>(preview, "ZoomToFit")->isChecked());
    // Once finished, the preview is in whole-page mode with the fit button down, and the zoom
    // panel shows the computed zoom as a plain integer.
    EXPECT_EQ(PanelText(preview, "PanelZoomRate"), QString::number(preview.Zoom()));
}

TEST(Preview, NavigationStaysInRangeAndEnablesItsButtons) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(3));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    struct Step {
        const char* action;
        int page;
    };
    const std::map<std::string, std::function<void()>> actions = {
        {"first", [&] { preview.FirstPage(); }},
        {"previous", [&] { preview.PreviousPage(); }},
        {"next", [&] { preview.NextPage(); }},
        {"last", [&] { preview.LastPage(); }},
    };
    // The first step presses previous on page 1 and the fourth presses next on page 3; both must
    // leave the page unchanged. Throughout, first and previous are enabled only above page 1, and
    // next and last only below page 3.
    const std::vector<Step> steps = {{"previous", 1}, {"next", 2},  {"next", 3}, {"next", 3},
                                     {"previous", 2}, {"first", 1}, {"last", 3}};
    for (const Step& step : steps) {
        actions.at(step.action)();
        // Placed after the action, the trace still labels every expectation that follows in this
        // iteration with the action's name.
        SCOPED_TRACE(step.action);
        EXPECT_EQ(preview.CurrentPage(), step.page);
        EXPECT_EQ(PanelText(preview, "PanelCurrentPg"), QString::number(step.page));
        EXPECT_EQ(Child<QToolButton>(preview, "sbFirstPage")->isEnabled(), step.page > 1);
        EXPECT_EQ(Child<QToolButton>(preview, "sbPreviousPage")->isEnabled(), step.page > 1);
        EXPECT_EQ(Child<QToolButton>(preview, "sbNextPage")->isEnabled(), step.page < 3);
        EXPECT_EQ(Child<QToolButton>(preview, "sbLastPage")->isEnabled(), step.page < 3);
    }
    // The buttons drive the same actions.
    Child<QToolButton>(preview, "sbFirstPage")->click();
    Child<QToolButton>(preview, "sbNextPage")->click();
    // After the first-page button, one click of next must land on page 2.
    EXPECT_EQ(preview.CurrentPage(), 2);
}

TEST(Preview, OnePageReport) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(1, QStringLiteral("Debt Analysis Report")));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Debt Analysis Report - 1 page*** FINISHED"));
    EXPECT_EQ(PanelText(preview, "PanelMaxPg"), QStringLiteral("1"));
    // With a single page, next and previous change nothing, and all four navigation buttons stay
    // disabled.
    preview.NextPage();
    preview.PreviousPage();
    EXPECT_EQ(preview.CurrentPage(), 1);
    for (const char* name : {"sbFirstPage", "sbPreviousPage", "sbNextPage", "sbLastPage"})
        EXPECT_FALSE(Child<QToolButton>(preview, name)->isEnabled()) << name;
}

TEST(Preview, EmptyReportShowsNoPage) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(0, QStringLiteral("Payoff Summary Report")));
    preview.StartPreview();
    // There is no wait for Finished here: one pass of the event loop must be enough for an empty
    // report to reach its final caption. With no page, the current page is 0 and Print and Save
    // are disabled.
    QApplication::processEvents();
    EXPECT_EQ(preview.CurrentPage(), 0);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Payoff Summary Report - 0 pages FINISHED"));
    EXPECT_FALSE(Child<QToolButton>(preview, "Print")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>(preview, "sbSave")->isEnabled());
}

TEST(Preview, ZoomButtonsAndResizing) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(2));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    // Undoes the maximising that StartPreview applies, so the explicit sizes below take effect.
    preview.showNormal();
    preview.resize(700, 500);
    QApplication::processEvents();

    // Each resize is followed by processEvents, so the resize event and any refit it triggers are
    // handled before the zoom is read.
    auto resizeTo = [&](int w, int h) {
        preview.resize(w, h);
        QApplication::processEvents();
    };
    // After "fit", a resize refits the whole page.
    preview.ZoomFit();
    // In fit mode the zoom is recomputed from the window size, so growing the window to 1400 by
    // 1000 must give a larger zoom.
    const int small = preview.Zoom();
    resizeTo(1400, 1000);
    EXPECT_GT(preview.Zoom(), small);
    EXPECT_EQ(PanelText(preview, "PanelZoomRate"), QString::number(preview.Zoom()));
    // The page then fits: the scroll area needs no scrolling.
    auto* area = Child<QScrollArea>(preview, "QRPreview");
    // A fitted page has a minimum size no larger than the viewport, so the scroll area shows it
    // without scrolling.
    EXPECT_LE(area->widget()->minimumWidth(), area->viewport()->width());
    EXPECT_LE(area->widget()->minimumHeight(), area->viewport()->height());

    // Page width fills the width; it refits too.
    preview.ZoomWidth();
    EXPECT_EQ(preview.GetZoomMode(), ZoomMode::PageWidth);
    const int wide = preview.Zoom();
    resizeTo(900, 1000);
    // Narrowing the width from 1400 to 900 must lower the page-width zoom, since that mode refits
    // on resize.
    EXPECT_LT(preview.Zoom(), wide);

    // 100 % and the steps keep their zoom on resize.
    Child<QToolButton>(preview, "ZoomTo100")->click();
    EXPECT_EQ(preview.Zoom(), 100);
    EXPECT_EQ(preview.GetZoomMode(), ZoomMode::Hundred);
    resizeTo(600, 400);
    EXPECT_EQ(preview.Zoom(), 100);
    // From 95 a zoom-in step gives 100, as in ZoomSteps. The step modes then keep their value
    // across the resize, like 100 %.
    preview.SetZoom(95);
    Child<QToolButton>(preview, "SpeedButton2")->click();  // zoom in
    EXPECT_EQ(preview.Zoom(), 100);
    EXPECT_EQ(preview.GetZoomMode(), ZoomMode::StepIn);
    EXPECT_TRUE(Child<QToolButton>(preview, "SpeedButton2")->isChecked());
    resizeTo(1000, 900);
    EXPECT_EQ(preview.Zoom(), 100);
    Child<QToolButton>(preview, "SpeedButton1")->click();  // zoom out
    EXPECT_EQ(preview.Zoom(), 90);
    EXPECT_EQ(PanelText(preview, "PanelZoomRate"), QStringLiteral("90"));
    EXPECT_EQ(preview.GetZoomMode(), ZoomMode::StepOut);
    // From 90, eight steps reach 10, so the remaining four test the lower bound. From 10, 29 steps
    // reach 300, so the rest of the forty test the upper bound.
    for (int i = 0; i < 12; ++i) preview.ZoomOut();
    EXPECT_EQ(preview.Zoom(), 10);
    for (int i = 0; i < 40; ++i) preview.ZoomIn();
    EXPECT_EQ(preview.Zoom(), 300);
    // Exactly one zoom button is down.
    int down = 0;
    // Whatever mode the last call set, the five zoom buttons must show exactly one of them
    // checked.
    for (const char* name :
         {"SpeedButton2", "SpeedButton1", "ZoomToFit", "ZoomToWidth", "ZoomTo100"})
        down += Child<QToolButton>(preview, name)->isChecked();
    EXPECT_EQ(down, 1);
}

TEST(Preview, ToolButtonsHaveHintsAndAccessibleNames) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    const std::vector<std::pair<const char*, const char*>> hints = {
        {"sbFirstPage", "Go to the first page"},
        {"sbPreviousPage", "Go to the previous page"},
        {"sbNextPage", "Go to the next page"},
        {"sbLastPage", "Go to the last page"},
        {"SpeedButton2", "Zoom in"},
        {"SpeedButton1", "Zoom out"},
        {"ZoomToFit", "Zoom to fit"},
        {"ZoomToWidth", "Zoom to page width"},
        {"ZoomTo100", "Zoom to 100%"},
        {"Print", "Print"},
    };
    // Each button's tooltip and accessible name must both equal the same hint text.
    for (const auto& [name, hint] : hints) {
        auto* button = Child<QToolButton>(preview, name);
        EXPECT_EQ(button->toolTip().toStdString(), hint) << name;
        EXPECT_EQ(button->accessibleName().toStdString(), hint) << name;
    }
    EXPECT_EQ(Child<QToolButton>(preview, "ZoomTo100")->text(), QStringLiteral("100"));
    EXPECT_TRUE(Child<QToolButton>(preview, "ZoomTo100")->font().bold());
    EXPECT_EQ(Child<QToolButton>(preview, "sbSave")->text(), QStringLiteral("Save"));
    // Texts are compared exactly, so the trailing blank in the Exit text is part of what is
    // checked.
    EXPECT_EQ(Child<QToolButton>(preview, "sbExit")->text(), QStringLiteral("Exit "));
    EXPECT_TRUE(Child<QToolButton>(preview, "sbFirstPage")->autoRaise());  // flat until hovered
}

TEST(Preview, BuilderCopyHasNoSaveAndShowsItsPageArea) {
    ScriptedPrompts prompts;
    // Passing false builds the other copy of the window: it has no Save button, and its page area
    // is visible before any page exists.
    TfrmPreview preview(prompts, false);
    EXPECT_EQ(preview.findChild<QToolButton*>(QStringLiteral("sbSave")), nullptr);
    EXPECT_TRUE(preview.PageAreaVisible());
    preview.AttachReport(Pages(1));
    // SaveClicked on this copy must return without a dialog, shown by the empty prompt record.
    preview.SaveClicked();  // nothing to do, nothing asked
    EXPECT_TRUE(prompts.records.empty());
}

TEST(Preview, ExitHidesAndSignalsClose) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(2));
    preview.StartPreview();
    // The spy is attached before the click, so it catches the single closed emission that the
    // click raises directly.
    QSignalSpy closed(&preview, &TfrmPreview::closed);
    Child<QToolButton>(preview, "sbExit")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(preview.isVisible());
}

TEST(Preview, RunPreviewReturnsWhenTheWindowCloses) {
    ScriptedPrompts prompts;
    bool sawWindow = false;
    // RunPreview returns only when its window closes, so this single shot, fired 50 ms later
    // inside the loop RunPreview runs, is what reaches the window. It checks modality, waits for
    // generation and then closes the window.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<TfrmPreview*>(w); preview && preview->isVisible()) {
                sawWindow = preview->isModal() || preview->windowModality() == Qt::ApplicationModal;
                WaitFor([&] { return preview->Status() == GenerationStatus::Finished; });
                preview->close();
            }
        }
    });
    RunPreview(Pages(2), prompts, {false, {}});
    EXPECT_TRUE(sawWindow);
}

TEST(Preview, InterceptorReceivesTheReportInsteadOfAWindow) {
    ScriptedPrompts prompts;
    QStringList seen;
    // The interceptor receives the document and options instead of a window being shown. The
    // second option value arrives as proposedFileName.
    SetPreviewInterceptor([&](const ReportDocument& report, const PreviewOptions& options) {
        seen << report.title << QString::number(report.PageCount()) << options.proposedFileName;
    });
    RunPreview(Pages(2, QStringLiteral("Debt Analysis Report")), prompts,
               {true, QStringLiteral("x")});
    // Clearing the interceptor restores real windows for the tests that follow.
    SetPreviewInterceptor({});
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Debt Analysis Report"), QStringLiteral("2"),
                                 QStringLiteral("x")}));
}

TEST(Preview, PrintDialogOffersTheGeneratedPagesAndCancelPrintsNothing) {
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(3));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    int minPage = 0, maxPage = 0;
    bool printDisabledMeanwhile = false;
    // While the dialog is open, the step reads its page range and the Print button's state, then
    // queues a reject. The click therefore returns with nothing printed and Print enabled again.
    ModalWatcher watcher({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return false;
        minPage = dialog->minPage();
        maxPage = dialog->maxPage();
        printDisabledMeanwhile = !Child<QToolButton>(preview, "Print")->isEnabled();
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return true;
    }});
    Child<QToolButton>(preview, "Print")->click();
    EXPECT_TRUE(watcher.AllDone());
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 3);
    EXPECT_TRUE(printDisabledMeanwhile);
    EXPECT_TRUE(Child<QToolButton>(preview, "Print")->isEnabled());
    // A cancelled print dialog raises no prompt of its own.
    EXPECT_TRUE(prompts.records.empty());
}

TEST(Preview, PrintDialogAcceptedPrintsTheChosenRangeAndCopies) {
    // With no printer installed the dialog prints to a PDF file, which shows what was printed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(3));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));
    bool toFile = false;
    ModalWatcher watcher({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        // The step waits until the dialog is actually shown before it touches the dialog's
        // controls.
        if (!dialog || !dialog->isVisible())
            return false;
        // The controls are found by the object names used inside Qt's print dialog. If any is
        // missing, or the file name field is disabled because a printer is selected, the dialog is
        // cancelled and the test skips.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        toFile = file && file->isEnabled() && range && from && to && copies;
        if (!toFile) {
            QTimer::singleShot(0, dialog, &QDialog::reject);
            return true;
        }
        file->setText(path);
        range->click();
        // Prints pages 2 to 3, two copies each.
        to->setValue(3);
        from->setValue(2);
        copies->setValue(2);
        // The accept is queued, so the step returns true and the watcher advances before the
        // dialog closes.
        QTimer::singleShot(0, dialog, &QDialog::accept);
        return true;
    }});
    preview.PrintClicked();
    EXPECT_TRUE(watcher.AllDone());
    if (!toFile)
        GTEST_SKIP() << "a real printer is installed; the dialog does not print to a file";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // The assertion needs pdfinfo on the path, since waitForFinished also returns false when the
    // program cannot start.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Pages 2 to 3 printed twice give 2 × 2 = 4 PDF pages. "792 x 612" is the landscape letter
    // size in points that Pages sets up.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("792 x 612"))) << text.toStdString();
    EXPECT_TRUE(prompts.records.empty());
    EXPECT_TRUE(Child<QToolButton>(preview, "Print")->isEnabled());
}

// The save dialog: checks its title and proposed name, then enters `path` and accepts.
ModalWatcher::Step SaveAs(const QString& path, QString* proposed) {
    // Path and the out-pointer are captured by value, so proposed must stay valid until the dialog
    // is answered. The dialog must be shown and non-native before its fields are read.
    return [path, proposed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Report"));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("pdf"));
        // "fileNameEdit" is the object name of the name field in Qt's non-native file dialog,
        // which is why the DontUseNativeDialog option is checked first.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return false;
        *proposed = edit->text();
        // Typed as a user would (selectFile leaves a focused name field alone).
        edit->setText(path);
        QTimer::singleShot(0, dialog, &QDialog::accept);
        return true;
    };
}

ModalWatcher::Step AnswerOverwrite(QMessageBox::StandardButton answer, bool* asked) {
    // Takes the first message box offered, records whether its text is the overwrite question, and
    // queues a click on the requested button.
    return [answer, asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        *asked = box->text().contains(QStringLiteral("already exists"));
        QTimer::singleShot(0, box->button(answer), &QAbstractButton::click);
        return true;
    };
}

// A missing or unreadable file reads as an empty array, so the startsWith checks fail rather than
// throw.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Preview, SaveWritesThePdfAndAsksBeforeOverwriting) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.pdf"));
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    // The leading and doubled blanks must reach the dialog unchanged, as checked against proposed
    // below.
    preview.SetProposedFileName(QStringLiteral(" budget  Personal Financial Profile"));
    preview.AttachReport(Pages(2));
    preview.StartPreview();
    ASSERT_TRUE(WaitFor([&] { return preview.Status() == GenerationStatus::Finished; }));

    // A new file: written with the preview's pages.
    QString proposed;
    {
        ModalWatcher watcher({SaveAs(path, &proposed)});
        Child<QToolButton>(preview, "sbSave")->click();
        EXPECT_TRUE(watcher.AllDone());
    }
    EXPECT_EQ(proposed, QStringLiteral(" budget  Personal Financial Profile"));
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // The page count is checked only when pdfinfo ran; the %PDF check above stands without it.
    if (info.waitForFinished(30000)) {
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    }

    // The same name again: the dialog asks; "No" keeps the file, "Yes" replaces it.
    QFile::remove(path);
    // A short non-PDF marker takes the saved file's place, so a file kept after "No" can be told
    // apart from one rewritten after "Yes".
    QFile marker(path);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("keep me");
    marker.close();
    bool asked = false;
    {
        // After "No", the non-native dialog stays open for another name, so a third step cancels
        // it and nothing is written.
        ModalWatcher watcher(
            {SaveAs(path, &proposed), AnswerOverwrite(QMessageBox::No, &asked), [](QWidget* modal) {
                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                 if (!dialog)
                     return false;
                 QTimer::singleShot(0, dialog, &QDialog::reject);
                 return true;
             }});
        preview.SaveClicked();
        EXPECT_TRUE(watcher.AllDone());
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadAll(path), QByteArray("keep me"));
    asked = false;
    {
        // With "Yes", the marker is replaced by a new PDF.
        ModalWatcher watcher({SaveAs(path, &proposed), AnswerOverwrite(QMessageBox::Yes, &asked)});
        preview.SaveClicked();
        EXPECT_TRUE(watcher.AllDone());
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF"));
    // Any prompt raised during the saves fails the test, and the failure lists the messages.
    EXPECT_TRUE(prompts.records.empty())
        << prompts.MessageTexts().join(QLatin1Char('|')).toStdString();
}

TEST(Preview, SaveFailureIsShownThroughPrompts) {
    QTemporaryDir dir;
    // A folder where the file cannot be created, even for root: a regular file stands in the
    // folder's place.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    // A plain file named blocker occupies the place of a folder, so creating report.pdf under it
    // must fail.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScriptedPrompts prompts;
    TfrmPreview preview(prompts, true);
    preview.AttachReport(Pages(1));
    // SaveTo returns false and raises exactly one error prompt, titled Save Report, whose message
    // names the file.
    EXPECT_FALSE(preview.SaveTo(blocker + QStringLiteral("/report.pdf")));
    const QStringList messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("Cannot write the file")))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("report.pdf")));
    EXPECT_EQ(prompts.records.front().title, QStringLiteral("Save Report"));
    EXPECT_EQ(prompts.records.front().icon, PromptIcon::Error);
}

}  // namespace
}  // namespace ketro
