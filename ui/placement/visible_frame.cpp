// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement/visible_frame.h"

namespace addizione::ui::detail {

QRect geometryForVisibleFrame(const QRect& outer, const QMargins& frame, const QRect& windowRect,
                              const std::optional<QRect>& visible, qreal scale)
{
    const QRect byMargins = outer - frame;
    if (!visible || visible->isEmpty() || !windowRect.contains(*visible) || scale <= 0)
        return byMargins;
    const auto inPixels = [scale](int devicePixels) { return qRound(devicePixels / scale); };
    const QMargins invisible(inPixels(visible->left() - windowRect.left()), inPixels(visible->top() - windowRect.top()),
                             inPixels(windowRect.right() - visible->right()),
                             inPixels(windowRect.bottom() - visible->bottom()));
    return byMargins + invisible;
}

}  // namespace addizione::ui::detail
