#pragma once
// The report settings as the page model takes them: stored colours as QColor and the footer
// lines as the footer band's content. Header-only so that both report libraries use the one
// mapping.

#include <QColor>

#include "ProRptGlobs.h"
#include "ReportFrame.h"

namespace ketro {

// 0x00BBGGRR -> QColor.
inline QColor ColorFromRef(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The footer of every report (the worksheet has none): Bottom0 with its rule, the left and
// right footer lines, each printed when its flag is set.
inline FooterContent FooterFromSettings(const ReportSettings& settings) {
    FooterContent footer;
    footer.bottomLineVisible = settings.bottomLineVisible;
    footer.bottomLineTextVisible = settings.bottomLineTextVisible;
    footer.bottomLineText = FromWin1252(settings.bottomLineText);
    for (std::size_t k = 0; k < 4; ++k) {
        footer.leftVisible[k] = settings.leftLineVisible[k];
        footer.leftLines[k] = FromWin1252(settings.leftLines[k]);
        footer.rightVisible[k] = settings.rightLineVisible[k];
        footer.rightLines[k] = FromWin1252(settings.rightLines[k]);
    }
    return footer;
}

}  // namespace ketro
