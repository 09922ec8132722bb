// Start-up of the main window, its coordinate systems and scale, and the way out.
#include "Form1.h"

#include "Scene.h"
#include "Texts.h"
#include "WholeNumbers.h"
#include "frmSplash.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"
#include "toolkit/Twips.h"

#include <QLabel>

#include <algorithm>

namespace {
// The largest drawing surface whose half-width still fits the 16-bit state.
constexpr double kLargestPictureTwips = 65534;
} // namespace

void Form1::Form_Load()
{
    Label11->setText(texts::degreesCelsius());

    // The splash stays up a little over one second; a key or a click that closes it meanwhile
    // only makes it come back on the same pass.
    const double start = toolkit_.clockSeconds();
    XSun = 0;
    YSun = 0;
    double now = start;
    do {
        toolkit_.processEvents();
        showSplash();
        now = toolkit_.clockSeconds();
    } while (now - start <= 1.0);
    unloadSplash();

    const QSizeF screen = toolkit_.screenSizeTwips();
    show();
    twips::setRect(this, 0, 0, screen.width(), screen.height());

    double side = twips::height(this) - 1000;
    if (side > 8000)
        twips::setSize(Picture1, std::min(side, kLargestPictureTwips), std::min(side, kLargestPictureTwips));
    twips::setLeft(Picture1, twips::width(this) - twips::width(Picture1) - 400);
    twips::setTop(Picture1, wholenum::toInt32(twips::height(this) - twips::height(Picture1)) / 3);
    Picture1->placeChild(Picture2, 0, twips::height(Picture1) - twips::height(Picture2));
    HalfWidth1 = wholenum::toInt16(wholenum::toInt32(twips::width(Picture1)) / 2);
    HalfWidth2 = wholenum::toInt16(wholenum::toInt32(twips::width(Picture2)) / 2);
    Picture1->setChildTop(Label2[9], Picture1->childTop(Picture2) - twips::height(Label2[9]));
    DrawAxes();
    LabelLeft = std::int16_t(-HalfWidth1);
    NBodies = 0;
}

void Form1::DrawAxes()
{
    Picture1->setUserScale(-HalfWidth1, HalfWidth1, HalfWidth1, -HalfWidth1);
    scene::drawAxisCross(*Picture1, HalfWidth1);
    Picture2->setUserScale(-HalfWidth2, HalfWidth2, HalfWidth2, -HalfWidth2);
    scene::drawAxisCross(*Picture2, HalfWidth2);
}

void Form1::SetScale(double span)
{
    Scale1 = float(double(HalfWidth1) / span);
    Scale2 = float(double(HalfWidth2) / span);
    Label1->setText(numtext::format(span, u"scientific") + QStringLiteral("  km"));
    Picture1->setChildTop(Label1, 0);
    Label1->show();
}

void Form1::Command3_Click()
{
    toolkit_.endProgram();
}

void Form1::closeEvent(QCloseEvent* /*event*/)
{
    // A close request from the desktop (Alt+F4 or a task bar's close item, which the window
    // manager passes on) or from the program's own code: without this the window would go while
    // a run went on with nothing left to stop it. It ends the program as "QUIT" does.
    Command3_Click();
}

void Form1::showSplash()
{
    if (frmSplash && frmSplash->isUnloaded())
        delete frmSplash.data();
    if (!frmSplash)
        frmSplash = new FrmSplash(); // loading it fills in its title and version
    frmSplash->showCentered();
}

void Form1::unloadSplash()
{
    delete frmSplash.data();
}
