/*
 * Builds the planet card: a caption label and value label for each of name, distance, speed, mass
 * and diameter, plus one picture per catalogue row, all stacked at the same place and hidden.
 * MyPlanet_Click fills the texts, shows and raises the chosen picture, then calls showOnTop.
 */
#include "Form2.h"

#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

Form2::Form2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Selected Planet"));
    // Closing the card unloads it; the next choice makes a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialFont(14.25, true));
    // The card's size is set before it is centred below, so the centring uses its real size.
    twips::setSize(this, 10290, 6585);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), 120, 240, 3255, 735);
    Label1->setFont(arialFont(20.25, true));
    Label2[0] = makeLabel(this, QStringLiteral("Label2(0)"), QStringLiteral("Distance from the Sun [km]"), 120, 1200, 3855, 375);
    Label2[1] = makeLabel(this, QStringLiteral("Label2(1)"), QString(), 120, 1680, 3735, 375);
    Label2[2] = makeLabel(this, QStringLiteral("Label2(2)"), QStringLiteral("Velocity [km/s]"), 120, 2400, 3375, 375);
    Label2[3] = makeLabel(this, QStringLiteral("Label2(3)"), QString(), 120, 2880, 3375, 375);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Mass [kg]"), 120, 3480, 3495, 375);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QString(), 120, 3960, 3495, 495);
    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Diameter [km]"), 120, 4680, 3615, 375);
    Label6 = makeLabel(this, QStringLiteral("Label6"), QString(), 120, 5160, 3735, 375);
    // Each picture is loaded from the resources as planet_k.jpg and stretched to the same
    // 6000-twip square, so a newly shown picture covers the earlier ones.
    for (std::size_t k = 0; k < Image1.size(); ++k) {
        QLabel* image = makeLabel(this, QStringLiteral("Image1(%1)").arg(k), QString(), 4080, 240, 6000, 6000);
        image->setPixmap(QPixmap(QStringLiteral(":/assets/planet_%1.jpg").arg(k)));
        image->setScaledContents(true);
        image->hide();
        Image1[k] = image;
    }

    // Centred once, when loaded; the hide and show of each choice then leave the card where the
    // user moved it, off the drawing it would otherwise cover.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Show alone would leave an already visible card behind other windows; raise brings it to the
// front.
void Form2::showOnTop()
{
    show();
    raise();
}
