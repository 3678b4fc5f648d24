// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcements/announcer.h"

#include "ui/announcements/accessibility.h"

#include <QLabel>
#include <QMetaObject>

#include <algorithm>

namespace addizione::ui::detail {

void Announcer::changed(QLabel& label)
{
    const auto sameLabel = [&label](const QPointer<QLabel>& changed) { return changed == &label; };
    if (listeners_.empty() || std::any_of(changed_.begin(), changed_.end(), sameLabel))
        return;
    if (changed_.empty())
        QMetaObject::invokeMethod(
            context_, [this] { passOn(); }, Qt::QueuedConnection);
    changed_.emplace_back(&label);
}

void Announcer::passOn()
{
    std::vector<said::SaidToThePupil> labels;
    labels.reserve(changed_.size());
    for (const QPointer<QLabel>& label : changed_) {
        if (!label)
            continue;
        const bool shows = label->isVisible() && !label->text().trimmed().isEmpty();
        labels.push_back(
            {label.data(), shows ? label->text() : QString(), language_, speaksOf(*label) == Speaks::Verdict});
    }
    changed_.clear();
    for (const said::SaidListener& listener : listeners_)
        listener(labels);
}

}  // namespace addizione::ui::detail
