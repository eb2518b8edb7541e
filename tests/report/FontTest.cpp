// Text measuring: fixed-resolution metrics and word wrapping.

#include "ReportFont.h"

#include <gtest/gtest.h>

namespace ketro {
namespace {

TEST(ReportFont, MetricsScaleWithSizeAndUseTheNamedFont) {
    const QString text = QStringLiteral("Monthly Payment Schedule");
    const double w10 = TextWidth(Font(10), text);
    EXPECT_NEAR(TextWidth(Font(20), text), 2 * w10, 0.02 * w10);
    EXPECT_GT(TextWidth(Font(10, true), text), w10);
    EXPECT_NEAR(LineHeight(Font(10)), 11.5, 0.6);  // Liberation Sans: about 1.15 em
    EXPECT_GT(FontAscent(Font(10)), 8.0);
    // Liberation Sans is metric-compatible with Arial: "0" is 0.556 em wide.
    EXPECT_NEAR(TextWidth(Font(10), QStringLiteral("0000000000")), 55.6, 0.2);
}

TEST(ReportFont, WrapKeepsEveryWordAndFitsTheWidth) {
    const FontSpec font = Font(11, true);
    const QString message = QStringLiteral(
        "Pat, if you put this plan off, not only will you lose a possible $381,269 in future "
        "wealth, but you will be giving away $400 per month and $4,800 each year you delay! Do "
        "you really have money to give away?");
    struct Case {
        double width;
        int minLines;
    };
    for (const Case c : {Case{540, 2}, Case{200, 5}, Case{80, 10}}) {
        SCOPED_TRACE(c.width);
        const QStringList lines = WrapText(font, message, c.width);
        EXPECT_GE(lines.size(), c.minLines);
        EXPECT_EQ(lines.join(QLatin1Char(' ')), message);  // breaks replace one blank each
        for (const QString& line : lines)
            EXPECT_LE(TextWidth(font, line), c.width + 0.01) << line.toStdString();
        EXPECT_DOUBLE_EQ(WrappedHeight(font, message, c.width), lines.size() * LineHeight(font));
    }
}

TEST(ReportFont, WrapEdgeCases) {
    const FontSpec font = Font(10);
    EXPECT_EQ(WrapText(font, QString(), 100), QStringList{QString()});
    // A word wider than the line stays whole on its own line.
    EXPECT_EQ(WrapText(font, QStringLiteral("a Supercalifragilistic b"), 30),
              (QStringList{QStringLiteral("a"), QStringLiteral("Supercalifragilistic"),
                           QStringLiteral("b")}));
    // Explicit line breaks are kept.
    EXPECT_EQ(WrapText(font, QStringLiteral("one\ntwo"), 500),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

}  // namespace
}  // namespace ketro
