#include "frmSplash.h"

#include "AppInfo.h"
#include "Texts.h"
#include "toolkit/ClickableFrame.h"
#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>
#include <QPixmap>
#include <QScreen>

namespace {
// A label that sizes itself to its text, keeping its left edge or, when right-aligned, its right edge.
void fitToText(QLabel* label)
{
    const double perPixel = twips::perPixel(label);
    const double right = twips::left(label) + twips::width(label);
    const QSize hint = label->sizeHint();
    const double width = hint.width() * perPixel;
    const double height = hint.height() * perPixel;
    const double left = (label->alignment() & Qt::AlignRight) ? right - width : twips::left(label);
    twips::setRect(label, left, twips::top(label), width, height);
}
} // namespace

FrmSplash::FrmSplash()
{
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar, no task bar entry, fixed size.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    twips::setSize(this, 11910, 5715);
    setFixedSize(size());

    Frame1 = new ClickableFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    twips::setRect(Frame1, 120, 60, 11655, 5475);
    connect(Frame1, &ClickableFrame::clicked, this, [this] { unload(); });

    imgLogo = makeLabel(Frame1, QStringLiteral("imgLogo"), QString(), 120, 1200, 8175, 3825);
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/assets/logo.jpg")));
    imgLogo->setScaledContents(true);

    lblProductName = makeLabel(Frame1, QStringLiteral("lblProductName"), QString(), 4080, 360, 2115, 660);
    lblProductName->setFont(arialFont(27.75, true));
    lblVersion = makeLabel(Frame1, QStringLiteral("lblVersion"), QString(), 9720, 4200, 885, 285);
    lblVersion->setFont(arialFont(12, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCopyright = makeLabel(Frame1, QStringLiteral("lblCopyright"), QString(), 9120, 4620, 2415, 255);
    lblCopyright->setFont(arialFont(8.25, false));
    lblCopyright->setText(texts::kSplashCopyright);
    lblCompany = makeLabel(Frame1, QStringLiteral("lblCompany"), QString(), 9120, 4830, 2415, 255);
    lblCompany->setFont(arialFont(8.25, false));
    lblCompany->setText(texts::kSplashCompany);

    // Load: the version and the title.
    lblVersion->setText(versionLine(appinfo::kVersionMajor, appinfo::kVersionMinor, appinfo::kVersionRevision));
    fitToText(lblVersion);
    lblProductName->setText(appinfo::title());
    fitToText(lblProductName);
}

QString FrmSplash::versionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void FrmSplash::showCentered()
{
    // Up already and kept on top: asking again would only queue a restacking request for the
    // window manager at every pass of the wait, and that backlog delays the main window.
    if (isVisible())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
}

void FrmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that deliver a character count; Shift, arrows and function keys do nothing.
    if (!event->text().isEmpty())
        unload();
    else
        QWidget::keyPressEvent(event);
}

void FrmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The fixed dialog border that a window without a title bar gets from no window manager.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void FrmSplash::unload()
{
    unloaded_ = true;
    hide();
}
