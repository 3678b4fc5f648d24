// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_contrast.h"

#include "ui/table/control_table.h"
#include "caption_box.h"
#include "control_names.h"
#include "pixels.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <optional>

namespace addizione::testing {

namespace {

constexpr double captionContrast = 3.0;
constexpr double digitContrast = 4.5;

// Colour pairs the layout itself gives, kept as laid out although they do not
// reach the rule: the result box's red digits on the white of a box, 4.0:1.
// (The computer's option, red on cyan, gives 3.2:1: enough for a caption.)
struct LaidOutPair {
    QStringView control;
    QRgb ink, fill;
};
constexpr std::array laidOutPairs = {LaidOutPair{u"Text3", 0xFF0000, 0xFFFFFF}};

// The ink of a caption: the colour of its strokes, not of a speck, nor of the
// blend of ink and fill at a stroke's edge, nor of the shading of a fill. Of
// the colours that stand apart from the fill, the farthest from it among those
// that cover a twentieth of them (three pixels at least); where thin strokes
// leave none so common, the colour reached by that share of pixels taken from
// the farthest down. Only where nothing stands apart from the fill (a caption
// the pupil cannot see) are the colours nearest to it read.
std::optional<QRgb> inkOf(const Pixels& area, QRgb fill)
{
    for (const double apart : {1.2, 1.0}) {
        std::vector<std::pair<double, QRgb>> colours;
        int others = 0;
        for (auto it = area.counts.cbegin(); it != area.counts.cend(); ++it) {
            const double ratio = contrastRatio(it.key(), fill);
            if (it.key() != fill && ratio >= apart) {
                colours.emplace_back(ratio, it.key());
                others += it.value();
            }
        }
        if (colours.empty())
            continue;
        std::ranges::sort(colours, std::greater{});
        const int enough = std::max(3, others / 20);
        const auto common =
            std::ranges::find_if(colours, [&](const auto& c) { return area.counts.value(c.second) >= enough; });
        if (common != colours.end())
            return common->second;
        int seen = 0;
        for (const auto& [ratio, colour] : colours) {
            seen += area.counts.value(colour);
            if (seen >= enough)
                return colour;
        }
        return colours.back().second;
    }
    return std::nullopt;
}

double requiredFor(const ui::ControlRow& row, QWidget* control, QRgb ink, QRgb fill)
{
    for (const LaidOutPair& pair : laidOutPairs) {
        if (pair.control == control->objectName() && pair.ink == ink && pair.fill == fill)
            return contrastRatio(ink, fill);
    }
    if (row.kind == ui::Kind::StandardButton && !control->isEnabled())
        return 0;
    return row.kind == ui::Kind::TextBox ? digitContrast : captionContrast;
}

QString textOf(const ui::ControlRow& row, const WindowDriver& driver, const QString& name)
{
    return row.kind == ui::Kind::TextBox ? driver.text(name) : driver.caption(name);
}

// A caption at least half of whose laid-out box the pupil sees.
std::optional<CaptionContrast> read(const QImage& grab, QWidget* window, QWidget* control, const QString& caption,
                                    const QRect& laidOut, QRgb fill)
{
    const QRect area = laidOut.adjusted(-1, -1, 1, 1);
    const Pixels pixels = visiblePixels(grab, window, control, area);
    const QRect seen = area.intersected(control->rect());
    if (pixels.total * 2 < seen.width() * seen.height())
        return std::nullopt;
    CaptionContrast reading{control->objectName(), caption, fill, fill};
    if (const auto ink = inkOf(pixels, fill)) {
        reading.ink = *ink;
        reading.ratio = contrastRatio(*ink, fill);
    }
    return reading;
}

}  // namespace

std::vector<CaptionContrast> captionContrasts(const WindowDriver& driver, const QImage& grab)
{
    QWidget* window = driver.window();
    std::vector<CaptionContrast> readings;
    for (const ui::ControlRow& row : ui::controlTable()) {
        if (row.kind == ui::Kind::Timer || row.kind == ui::Kind::PictureBox)
            continue;
        const QString name = nameOf(row.name);
        QWidget* control = driver.find(name);
        const QString caption = textOf(row, driver, name);
        if (!control->isVisible() || caption.trimmed().isEmpty())
            continue;
        const auto [box, flags] = captionBoxOf(row, control);
        const QRect laidOut = control->fontMetrics().boundingRect(box, flags, caption).intersected(box);
        const QRgb fill = visiblePixels(grab, window, control, 2).commonest();
        if (auto reading = read(grab, window, control, caption, laidOut, fill)) {
            reading->required = requiredFor(row, control, reading->ink, fill);
            readings.push_back(*reading);
        }
    }

    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    const QRgb barFill = visiblePixels(grab, window, bar, 0).commonest();
    for (QAction* item : bar->actions()) {
        const QRect laidOut = bar->fontMetrics().boundingRect(bar->actionGeometry(item), Qt::AlignCenter, item->text());
        if (auto reading = read(grab, window, bar, item->text(), laidOut, barFill)) {
            reading->control = item->objectName();
            reading->required = captionContrast;
            readings.push_back(*reading);
        }
    }
    return readings;
}

QStringList contrastFaults(const std::vector<CaptionContrast>& readings)
{
    QStringList faults;
    for (const CaptionContrast& reading : readings) {
        if (reading.ratio < reading.required)
            faults << describe(reading);
    }
    return faults;
}

QString describe(const CaptionContrast& reading)
{
    return QStringLiteral("%1 \"%2\": %3 on %4, %5:1 (needs %6:1)")
        .arg(reading.control, reading.caption, hex(reading.ink), hex(reading.fill))
        .arg(reading.ratio, 0, 'f', 2)
        .arg(reading.required, 0, 'f', 1);
}

void LowestContrasts::note(const std::vector<CaptionContrast>& readings)
{
    for (const CaptionContrast& reading : readings) {
        if (reading.required > 0 && (!lowest_.contains(reading.control) || reading.ratio < lowest_[reading.control]))
            lowest_.insert(reading.control, reading.ratio);
    }
}

QString LowestContrasts::text() const
{
    QStringList lines;
    for (auto control = lowest_.cbegin(); control != lowest_.cend(); ++control)
        lines << QStringLiteral("%1 %2:1").arg(control.key()).arg(control.value(), 0, 'f', 2);
    return lines.join(QStringLiteral(", "));
}

}  // namespace addizione::testing
