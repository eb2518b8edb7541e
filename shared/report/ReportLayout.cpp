/*
 * Turns bands into positioned page items. Band helpers append items, and PageSetup derives the
 * paper and content sizes. ReportLayout keeps a list of (band, absolute top) pairs per page and
 * advances `cursor_` as bands are placed. Finish calls the header and footer factories with the
 * final page count and moves every item onto its page with PlaceBand. The header and footer should
 * be set before the first band is added, because their heights fix the flow top and bottom that
 * the cursor and the space left are based on.
 */
#include "ReportLayout.h"

#include <algorithm>

namespace ketro {

namespace {
// Heights are sums of decimals; a band that fits to a hair still fits.
constexpr double kEpsilon = 1e-6;
}  // namespace

TextItem& Band::AddText(const QRectF& rect, const QString& text, const FontSpec& font, HAlign align,
                        const QString& name) {
    TextItem item;
    item.name = name;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.align = align;
    items.emplace_back(std::move(item));
    // The returned reference points into `items`. The next Add call may reallocate the vector, so
    // the reference must be used before that.
    return std::get<TextItem>(items.back());
}

RectItem& Band::AddRect(const QRectF& rect, const QColor& fill, const QColor& border,
                        const QString& name) {
    RectItem item;
    item.name = name;
    item.rect = rect;
    item.fill = fill;
    item.border = border;
    items.emplace_back(std::move(item));
    return std::get<RectItem>(items.back());
}

LineItem& Band::AddLine(QPointF from, QPointF to, double width, const QString& name) {
    LineItem item;
    item.name = name;
    item.from = from;
    item.to = to;
    item.width = width;
    items.emplace_back(std::move(item));
    return std::get<LineItem>(items.back());
}

PictureItem& Band::AddPicture(const QRectF& rect, const QImage& image, const QString& name) {
    PictureItem item;
    item.name = name;
    item.rect = rect;
    item.image = image;
    items.emplace_back(std::move(item));
    return std::get<PictureItem>(items.back());
}

ChartItem& Band::AddChart(const QRectF& rect, const Chart& chart, const QString& name) {
    ChartItem item;
    item.name = name;
    item.rect = rect;
    item.chart = chart;
    items.emplace_back(std::move(item));
    return std::get<ChartItem>(items.back());
}

// Landscape swaps the two Letter sides.
QSizeF PageSetup::PaperSize() const {
    return orientation == QPageLayout::Landscape ? QSizeF(kLetterHeight, kLetterWidth)
                                                 : QSizeF(kLetterWidth, kLetterHeight);
}

double PageSetup::ContentWidth() const {
    return PaperSize().width() - left - right;
}

double PageSetup::ContentHeight() const {
    return PaperSize().height() - top - bottom;
}

PageSetup PageSetup::Letter(QPageLayout::Orientation orientation, double top, double bottom,
                            double left, double right) {
    PageSetup setup;
    setup.orientation = orientation;
    setup.top = top;
    setup.bottom = bottom;
    setup.left = left;
    setup.right = right;
    return setup;
}

PageSetup PageSetup::LetterMm(QPageLayout::Orientation orientation, double topMm, double bottomMm,
                              double leftMm, double rightMm) {
    // Each margin is converted with the same factor, kPointsPerMm, before the points version is
    // called.
    return Letter(orientation, topMm * kPointsPerMm, bottomMm * kPointsPerMm, leftMm * kPointsPerMm,
                  rightMm * kPointsPerMm);
}

void PlaceBand(ReportPage& page, const Band& band, double left, double top, double width) {
    // An invalid or fully transparent background adds nothing. Otherwise the fill goes in before
    // the band's items, so they paint over it.
    if (band.background.isValid() && band.background.alpha() > 0) {
        RectItem fill;
        fill.rect = QRectF(left, top, width, band.height);
        fill.fill = band.background;
        page.items.emplace_back(std::move(fill));
    }
    // Each item is copied, so translating it leaves the band unchanged and reusable on other
    // pages.
    for (PageItem item : band.items) {
        TranslateItem(item, left, top);
        page.items.push_back(std::move(item));
    }
}

ReportLayout::ReportLayout(const PageSetup& setup) : setup_(setup) {}

void ReportLayout::SetPageHeader(const Band& band) {
    SetPageHeader([band](int, int) { return band; });
}

void ReportLayout::SetPageHeader(PageBandFactory factory) {
    header_ = std::move(factory);
    // The factory is called once with (1, 1) only to read a height, which is then used for every
    // page. An empty factory means no header and a height of zero.
    headerHeight_ = header_ ? header_(1, 1).height : 0.0;
}

void ReportLayout::SetPageFooter(const Band& band) {
    SetPageFooter([band](int, int) { return band; });
}

void ReportLayout::SetPageFooter(PageBandFactory factory) {
    footer_ = std::move(factory);
    footerHeight_ = footer_ ? footer_(1, 1).height : 0.0;
}

double ReportLayout::FlowTop() const {
    return setup_.top + headerHeight_;
}

double ReportLayout::FlowBottom() const {
    return setup_.PaperSize().height() - setup_.bottom - footerHeight_;
}

double ReportLayout::PageSpace() const {
    return FlowBottom() - FlowTop();
}

double ReportLayout::SpaceLeft() const {
    // Before any band is added there is no page yet, so the whole page space is reported.
    return pages_.empty() ? PageSpace() : FlowBottom() - cursor_;
}

int ReportLayout::CurrentPageNumber() const {
    return std::max(1, static_cast<int>(pages_.size()));
}

bool ReportLayout::AtTopOfPage() const {
    // A page counts as "at the top" while nothing has been placed on it. NewPage relies on this,
    // so it never leaves an empty page behind.
    return pages_.empty() || pages_.back().empty();
}

void ReportLayout::EnsurePage() {
    if (pages_.empty()) {
        pages_.emplace_back();
        cursor_ = FlowTop();
    }
}

void ReportLayout::BreakPage() {
    pages_.emplace_back();
    cursor_ = FlowTop();
}

void ReportLayout::NewPage() {
    EnsurePage();
    if (!AtTopOfPage())
        BreakPage();
}

void ReportLayout::Place(const Band& band) {
    pages_.back().push_back({band, cursor_});
    cursor_ += band.height;
}

void ReportLayout::Add(const Band& band) {
    EnsurePage();
    // A band is always placed on an empty page, even when taller than the page, so an oversized
    // band cannot cause endless breaks. The epsilon keeps a band that overflows only by rounding,
    // for example 100.0000001 in 100 points left.
    if (!AtTopOfPage() && (band.newPageBefore || band.height > SpaceLeft() + kEpsilon))
        BreakPage();
    Place(band);
}

void ReportLayout::AddKeepTogether(const std::vector<Band>& bands, int repeatOnNewPage) {
    if (bands.empty())
        return;
    EnsurePage();
    double total = 0.0;
    for (const Band& band : bands) total += band.height;
    // The whole group breaks once up front when its total does not fit. The per-band checks below
    // then only fire for a group taller than a page.
    if (!AtTopOfPage() && (bands.front().newPageBefore || total > SpaceLeft() + kEpsilon))
        BreakPage();
    // The repeat count is clamped to the group size, so a negative value repeats nothing and a
    // large one repeats at most every band.
    const int repeat = std::clamp(repeatOnNewPage, 0, static_cast<int>(bands.size()));
    for (size_t i = 0; i < bands.size(); ++i) {
        if (!AtTopOfPage() && bands[i].height > SpaceLeft() + kEpsilon) {
            BreakPage();
            // The first bands are repeated only when the break falls after them. With repeat 2 and
            // a break before band 5, bands 0 and 1 are placed again and then band 5.
            if (static_cast<int>(i) >= repeat)
                for (int r = 0; r < repeat; ++r) Place(bands[r]);
        }
        Place(bands[i]);
    }
}

ReportDocument ReportLayout::Finish(const QString& title, bool emptyMeansNoPages) {
    ReportDocument document;
    document.title = title;
    // With no band ever added and `emptyMeansNoPages`, the document has no pages. Otherwise
    // EnsurePage supplies one empty flow page for the header and footer.
    if (pages_.empty() && emptyMeansNoPages)
        return document;
    EnsurePage();
    // The count is fixed before any factory call, so each page's header and footer can print "page
    // p of count".
    const int count = static_cast<int>(pages_.size());
    const double width = setup_.ContentWidth();
    for (int p = 0; p < count; ++p) {
        ReportPage page;
        page.orientation = setup_.orientation;
        if (header_)
            PlaceBand(page, header_(p + 1, count), setup_.left, setup_.top, width);
        for (const Placed& placed : pages_[p])
            PlaceBand(page, placed.band, setup_.left, placed.top, width);
        if (footer_)
            PlaceBand(page, footer_(p + 1, count), setup_.left, FlowBottom(), width);
        document.pages.push_back(std::move(page));
    }
    return document;
}

}  // namespace ketro
