// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/digit_pad/digit_pad.h"

#include "ui/announcements/accessibility.h"
#include "ui/table/pad_keys.h"
#include "ui/table/utf8.h"
#include "ui/widgets/layout_font.h"
#include "ui/widgets/qt_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace addizione::ui::detail {

namespace {

constexpr int smallestSide = 48;  // a fingertip's key, at scale 1
constexpr int largestSide = 2 * smallestSide;
constexpr int gap = 8;      // between keys
constexpr int margin = 16;  // from the layout and the window's edges

// The key on the number box of this window that has the focus, as a keyboard
// types it: a digit key's press and release, or the take-back.
void typeIntoFocusedBox(const PadKeyRow& key, const QWidget& window)
{
    auto* box = dynamic_cast<BoxEdit*>(QApplication::focusWidget());
    if (!box || box->window() != &window)
        return;
    if (key.caption.empty()) {
        box->takeBackDigit();
        return;
    }
    const QChar digit = QLatin1Char(key.caption.front());
    const auto code = Qt::Key(Qt::Key_0 + digit.digitValue());
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, digit);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, digit);
    QCoreApplication::sendEvent(box, &release);
}

// The take-back key's picture: a key-cap pointing left with a cross in it, as
// keyboards mark Backspace.
void drawTakeBack(QPainter& painter, const QRectF& box, qreal pen)
{
    const qreal w = box.width() * 0.56, h = box.height() * 0.36;
    const QRectF cap(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    QPainterPath outline;
    outline.moveTo(cap.left(), cap.center().y());
    outline.lineTo(cap.left() + h / 2, cap.top());
    outline.lineTo(cap.right(), cap.top());
    outline.lineTo(cap.right(), cap.bottom());
    outline.lineTo(cap.left() + h / 2, cap.bottom());
    outline.closeSubpath();
    painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    const qreal arm = h * 0.22;
    const QPointF middle(cap.left() + h / 2 + (w - h / 2) / 2, cap.center().y());
    painter.drawLine(middle + QPointF(-arm, -arm), middle + QPointF(arm, arm));
    painter.drawLine(middle + QPointF(-arm, arm), middle + QPointF(arm, -arm));
}

}  // namespace

// A key of the pad: black on white inside a black edge whatever the desktop's
// palette, grey while pressed. It never takes the focus.
class PadKey final : public QPushButton {
public:
    PadKey(const PadKeyRow& row, QWidget* parent) : QPushButton(fromUtf8(row.caption), parent), row_(row)
    {
        setObjectName(fromUtf8(row.name));
        setFocusPolicy(Qt::NoFocus);
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::clicked, this, [this] { typeIntoFocusedBox(row_, *window()); });
    }

    const PadKeyRow& row() const { return row_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal pen = std::max(2.0, height() / 24.0);
        const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        painter.setPen(QPen(Qt::black, pen));
        painter.setBrush(isDown() ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
        painter.drawRoundedRect(box, pen * 2, pen * 2);
        if (text().isEmpty()) {
            drawTakeBack(painter, QRectF(0, 0, height(), height()).translated((width() - height()) / 2.0, 0), pen);
            return;
        }
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    const PadKeyRow& row_;
};

PadPlace padPlace(QSize client, const PadGround& ground)
{
    const QRect& layout = ground.layout;
    const int left = layout.right() + 1 + margin;
    const int fromWidth = (client.width() - left - margin - 2 * gap) / 3;
    const int fromHeight = (client.height() - 2 * margin - 3 * gap) / 4;
    const int side = std::min({largestSide, fromWidth, fromHeight});
    if (side >= smallestSide) {
        const QSize size(3 * side + 2 * gap, 4 * side + 3 * gap);
        const int top = std::min(ground.firstBoxTop, client.height() - margin - size.height());
        return {QRect(QPoint(left, top), size), side, true};
    }
    const int keys = int(digitPadTable().size());
    const QSize size(keys * smallestSide + (keys - 1) * gap, smallestSide);
    return {QRect(QPoint(margin, client.height() - gap - smallestSide), size), smallestSide, false};
}

DigitPad::DigitPad(QWidget* client, const PadGround& ground) : QWidget(client), client_(client), ground_(ground)
{
    setObjectName(fromUtf8(digitPadName));
    for (const PadKeyRow& row : digitPadTable())
        keys_.push_back(new PadKey(row, this));
    client->installEventFilter(this);
    place();
    raise();
    show();
}

void DigitPad::describe(const std::function<QString(const QString&)>& inPupilsLanguage)
{
    setAccessibleName(inPupilsLanguage(fromUtf8(digitPadDescription)));
    for (PadKey* key : keys_) {
        if (!key->row().description.empty())
            detail::describe(*key, inPupilsLanguage(fromUtf8(key->row().description)));
    }
}

bool DigitPad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void DigitPad::place()
{
    const PadPlace place = padPlace(client_->size(), ground_);
    setGeometry(place.area);
    QFont font = layoutFont(ground_.digits);
    font.setPixelSize(place.side / 2);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const PadKeyRow& row = keys_[i]->row();
        const QPoint cell = place.block ? QPoint(row.column, row.row) : QPoint(int(i), 0);
        const int columns = place.block ? row.columns : 1;
        keys_[i]->setGeometry(cell.x() * (place.side + gap), cell.y() * (place.side + gap),
                              columns * place.side + (columns - 1) * gap, place.side);
        keys_[i]->setFont(font);
    }
}

}  // namespace addizione::ui::detail
