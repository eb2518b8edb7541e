#pragma once
// The layout engine: a report is a stream of bands laid out top to bottom into pages of the
// page model. The page header is printed at the top of every page and the page footer at the
// bottom of every page; the other bands flow between them, a new page starting when a band
// does not fit in the space left. A keep-together group moves to a new page when it does not
// fit in the space left; a group taller than a whole page starts on a new page and continues
// on the next ones (repeating its first bands, the column headers, when asked).
//
// Bands hold items in points relative to the band's top-left corner, which lies on the left
// margin. Layout is pure arithmetic on the band heights: it never measures anything.

#include "ReportPage.h"

#include <QPageLayout>
#include <functional>
#include <vector>

namespace ketro {

enum class BandKind {
    PageHeader,
    Title,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter,
    Child,
};

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0.0;                  // points
    QColor background = Qt::transparent;  // filled across the whole band in one rectangle
    bool newPageBefore = false;           // force a page break before this band (unless at the top)
    std::vector<PageItem> items;          // relative to the band's top-left corner

    // Helpers that append an item and return a reference to it for further settings.
    TextItem& AddText(const QRectF& rect, const QString& text, const FontSpec& font,
                      HAlign align = HAlign::Left, const QString& name = {});
    RectItem& AddRect(const QRectF& rect, const QColor& fill,
                      const QColor& border = Qt::transparent, const QString& name = {});
    LineItem& AddLine(QPointF from, QPointF to, double width = 0.5, const QString& name = {});
    PictureItem& AddPicture(const QRectF& rect, const QImage& image, const QString& name = {});
    ChartItem& AddChart(const QRectF& rect, const Chart& chart, const QString& name = {});
};

struct PageSetup {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Margins in points.
    double top = 36.0;
    double bottom = 36.0;
    double left = 36.0;
    double right = 36.0;

    QSizeF PaperSize() const;      // 612 x 792 or 792 x 612
    double ContentWidth() const;   // paper width less the left and right margins
    double ContentHeight() const;  // paper height less the top and bottom margins
    static PageSetup Letter(QPageLayout::Orientation orientation, double top, double bottom,
                            double left, double right);
    static PageSetup LetterMm(QPageLayout::Orientation orientation, double topMm, double bottomMm,
                              double leftMm, double rightMm);
};

// Makes the page header or footer of a page; called once per page with the page number
// (from 1) and the final page count, after the flow is laid out.
using PageBandFactory = std::function<Band(int pageNumber, int pageCount)>;

class ReportLayout {
public:
    explicit ReportLayout(const PageSetup& setup);

    const PageSetup& Setup() const { return setup_; }

    // The header and footer must keep the same height on every page; the height used for the
    // flow is that of page 1.
    void SetPageHeader(const Band& band);
    void SetPageHeader(PageBandFactory factory);
    void SetPageFooter(const Band& band);
    void SetPageFooter(PageBandFactory factory);

    // Adds a band to the flow; a band that does not fit in the space left starts a new page.
    // A band taller than a whole page is printed anyway (clipped by the paper).
    void Add(const Band& band);
    // Keeps `bands` on one page when they fit on an empty one: when their total height is
    // more than the space left, a new page starts first. When they are taller than an empty
    // page, they start on a new page and flow on; the first `repeatOnNewPage` bands are
    // printed again at the top of every continuation page.
    void AddKeepTogether(const std::vector<Band>& bands, int repeatOnNewPage = 0);
    // Starts a new page (nothing happens at the top of an empty page).
    void NewPage();

    // Space left for flowing bands on the current page, in points.
    double SpaceLeft() const;
    // Space for flowing bands on an empty page.
    double PageSpace() const;
    int CurrentPageNumber() const;  // from 1
    bool AtTopOfPage() const;

    // Lays out the headers and footers and returns the pages. A report with no band at all
    // yields one page holding the header and footer only, unless `emptyMeansNoPages`.
    ReportDocument Finish(const QString& title, bool emptyMeansNoPages = false);

private:
    struct Placed {
        Band band;
        double top;  // absolute y of the band on its page
    };
    double FlowTop() const;
    double FlowBottom() const;
    void EnsurePage();
    void Place(const Band& band);
    void BreakPage();

    PageSetup setup_;
    PageBandFactory header_;
    PageBandFactory footer_;
    double headerHeight_ = 0.0;
    double footerHeight_ = 0.0;
    std::vector<std::vector<Placed>> pages_;
    double cursor_ = 0.0;  // absolute y where the next band goes
};

// Appends the band's items to `page`, moved to (left, top); the band background first.
void PlaceBand(ReportPage& page, const Band& band, double left, double top, double width);

}  // namespace ketro
